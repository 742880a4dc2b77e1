# quillbee import: the lists learners really have, one case for each layout;
# every pair stored is what the learner meant, and nothing else is stored.

== a word book copied from a PDF: a title, page lines, ligatures, a second sense and wrapped meanings on lines of their own, a capital only at the start of a line
-- file word.list
0.0.1
-- file wordbook.txt utf-8 lf
大学英语六级词汇
CET-6 核心词汇
A 字母开头的单词
abandon [əˈbændən] vt. 放弃，抛弃；遗弃
n. 放任，放纵
abolish [əˈbɒlɪʃ] vt. 废除，废止
absorb [əbˈzɔːb] vt. 吸收；吸引……的注意
academic [ˌækəˈdemɪk] adj. 学术的；学院的
n. 大学教师
accommodate [əˈkɒmədeɪt] vt. 容纳；向……提供住处；使适应，使
适合
— 1 —
第 2 页
ﬁnancial [faɪˈnænʃl] adj. 财政的，金融的
ﬂexible [ˈfleksəbl] adj. 灵活的；可弯曲的
Sufficient [səˈfɪʃnt] adj. 足够的，充分的
comprehensive [ˌkɒmprɪˈhensɪv] adj. 全面的，综合的；有理
解力的
Monday [ˈmʌndeɪ] n. 星期一
— 2 —
-- run
quillbee import wordbook.txt
-- stdout
略过6行标题或页码
已把10个单词的音标或例句存入word.notes
已添加10个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
abandon vt.放弃，抛弃；遗弃；n.放任，放纵
abolish vt.废除，废止
absorb vt.吸收；吸引……的注意
academic adj.学术的；学院的；n.大学教师
accommodate vt.容纳；向……提供住处；使适应，使适合
financial adj.财政的，金融的
flexible adj.灵活的；可弯曲的
sufficient adj.足够的，充分的
comprehensive adj.全面的，综合的；有理解力的
Monday n.星期一 (no-eol)
-- file word.notes after utf-8
abandon<tab>[əˈbændən]
abolish<tab>[əˈbɒlɪʃ]
absorb<tab>[əbˈzɔːb]
academic<tab>[ˌækəˈdemɪk]
accommodate<tab>[əˈkɒmədeɪt]
financial<tab>[faɪˈnænʃl]
flexible<tab>[ˈfleksəbl]
sufficient<tab>[səˈfɪʃnt]
comprehensive<tab>[ˌkɒmprɪˈhensɪv]
Monday<tab>[ˈmʌndeɪ]

== a teacher's WPS handout in GBK with CR LF: list marks with spaces, a tab or none, one word three times, a word twice in two cases, phrases, units
-- file word.list
0.0.1
-- file handout.txt gbk crlf
Unit 2 School Life 学校生活
一、重点单词
●  grateful  adj. 感激的
●<tab>tolerate  vt. 容忍，忍受
※ vivid adj. 生动的，鲜明的
▲abandon v. 放弃
★ Campus n. 校园
■ campus n. 校园
◆ present n. 礼物
◆ present adj. 出席的
◆ present v. 赠送
二、重点短语
1. give up 放弃
2. look forward to 期待，盼望
3. be short of 缺少
4. carry out 执行，实施
√ Sufficient adj. 足够的
Unit 3
☆ English n. 英语
-- run
quillbee import handout.txt
-- stdout
2行是文件中已有单词的其他词义，已并入该单词
略过4行标题或页码
已添加12个单词，跳过1个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
grateful adj.感激的
tolerate vt.容忍，忍受
vivid adj.生动的，鲜明的
abandon v.放弃
campus n.校园
present n.礼物；adj.出席的；v.赠送
give　up 放弃
look　forward　to 期待，盼望
be　short　of 缺少
carry　out 执行，实施
sufficient adj.足够的
English n.英语 (no-eol)

== a WPS spreadsheet saved as CSV: a header with columns import does not know, phonetics kept, a word on two rows, phrases
-- file word.list
0.0.1
-- file 生词.csv utf-8 crlf
<bom>单词,音标,释义,掌握,添加时间
abandon,[əˈbændən],vt. 放弃；抛弃,是,2026-11-02 21:14
Campus,[ˈkæmpəs],n. 校园,否,2026-11-02 21:15
give up,,放弃,否,2026-11-03 08:02
"look forward to",,"期待，盼望",是,2026-11-03 08:03
present,,n. 礼物,否,2026-11-04 19:40
present,,adj. 出席的,否,2026-11-04 19:41
vivid,[ˈvɪvɪd],adj. 生动的,是,2026-11-05 07:30
-- run
quillbee import 生词.csv
-- stdout
1行是文件中已有单词的其他词义，已并入该单词
已把3个单词的音标或例句存入word.notes
已添加6个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
abandon vt.放弃；抛弃
campus n.校园
give　up 放弃
look　forward　to 期待，盼望
present n.礼物；adj.出席的
vivid adj.生动的 (no-eol)
-- file word.notes after utf-8
abandon<tab>[əˈbændən]
campus<tab>[ˈkæmpəs]
vivid<tab>[ˈvɪvɪd]

== a phone app's 生词本 export: word, phonetics and meanings on lines of their own, a blank line between entries
-- file word.list
0.0.1
-- file 生词本.txt utf-8 lf
我的生词本（共5词）
<blank>
abolish
英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]
vt. 废除，废止
<blank>
abandon
英 [əˈbændən] 美 [əˈbændən]
vt. 放弃；抛弃
n. 放任，放纵
<blank>
campus
英 [ˈkæmpəs] 美 [ˈkæmpəs]
n. 校园，校区
<blank>
give up
英 [ɡɪv ʌp] 美 [ɡɪv ʌp]
放弃；投降
<blank>
vivid
英 [ˈvɪvɪd] 美 [ˈvɪvɪd]
adj. 生动的；鲜明的
例：a vivid description 生动的描述
-- run
quillbee import 生词本.txt
-- stdout
略过1行标题或页码
略过5行空行或不含汉字的行
已把5个单词的音标或例句存入word.notes
已添加5个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
abolish vt.废除，废止
abandon vt.放弃；抛弃；n.放任，放纵
campus n.校园，校区
give　up 放弃；投降
vivid adj.生动的；鲜明的 (no-eol)
-- file word.notes after utf-8
abolish<tab>英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]
abandon<tab>英 [əˈbændən] 美 [əˈbændən]
campus<tab>英 [ˈkæmpəs] 美 [ˈkæmpəs]
give up<tab>英 [ɡɪv ʌp] 美 [ɡɪv ʌp]
vivid<tab>英 [ˈvɪvɪd] 美 [ˈvɪvɪd]
vivid<tab>例：a vivid description 生动的描述

== a list with example sentences under its entries: with their translation on the same line or the next, after 例：, e.g. or ——, or alone
-- file word.list
0.0.1
-- file examples.txt utf-8 lf
1. benefit n. 好处，利益 v. 有益于
Regular exercise will benefit your health.
经常锻炼有益于健康。
2. candidate n. 候选人；应试者
例：He is a candidate for the job. 他是这份工作的候选人。
3. decline v. 下降；拒绝
e.g. Sales declined last year. 去年销量下降了。
4. evident adj. 明显的，显然的
—— It is evident that he is right. 显然他是对的。
5. look forward to 期待，盼望
I'm looking forward to your reply. 盼望你的回信。
6. be short of 缺少
We are short of money.
7. Sufficient adj. 足够的
8. campus n. 校园
9. Campus n. 校园
-- run
quillbee import examples.txt
-- stdout
已把6个单词的音标或例句存入word.notes
已添加8个单词，跳过1个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
benefit n.好处，利益；v.有益于
candidate n.候选人；应试者
decline v.下降；拒绝
evident adj.明显的，显然的
look　forward　to 期待，盼望
be　short　of 缺少
sufficient adj.足够的
campus n.校园 (no-eol)
-- file word.notes after utf-8
benefit<tab>Regular exercise will benefit your health. 经常锻炼有益于健康。
candidate<tab>例：He is a candidate for the job. 他是这份工作的候选人。
decline<tab>e.g. Sales declined last year. 去年销量下降了。
evident<tab>—— It is evident that he is right. 显然他是对的。
look forward to<tab>I'm looking forward to your reply. 盼望你的回信。
be short of<tab>We are short of money.

== an example sentence on the entry's own line, after 例： or e.g., goes to word.notes, not into the meaning; 例如 stays a meaning
-- file word.list
0.0.1
-- file examples.txt utf-8 lf
abandon v. 放弃 例：He abandoned the plan. 他放弃了计划。
benefit n. 利益 e.g. for the benefit of all
for example 例如
-- run
quillbee import examples.txt
-- stdout
已把2个单词的音标或例句存入word.notes
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- file word.list after
0.0.1
<blank>
abandon v.放弃
benefit n.利益
for　example 例如 (no-eol)
-- file word.notes after utf-8
abandon<tab>例：He abandoned the plan. 他放弃了计划。
benefit<tab>e.g. for the benefit of all

== a title before a name keeps its capital at the start of a line, as days and languages do
-- file word.list
0.0.1
-- file titles.txt utf-8 lf
Mr. 先生
Mrs. 夫人
Ms 女士
Dr. 医生；博士
Sufficient adj. 足够的
-- run
quillbee import titles.txt
-- stdout
已添加5个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- file word.list after
0.0.1
<blank>
Mr. 先生
Mrs. 夫人
Ms 女士
Dr. 医生；博士
sufficient adj.足够的 (no-eol)

== headings and page lines are skipped and counted; a line that looked like an entry is refused with the true reason
-- file word.list
0.0.1
-- file cet6.txt utf-8 lf
Word List 1
Page 1 of 2
accept v. 接受
access n. 通道；入口
3.14 圆周率
— 1 —
Word List 2
第 2 页
achieve v. 实现，达到
(a) 
acid n. 酸 adj. 酸的
-- run
quillbee import cet6.txt
-- stdout
第5行：英文部分不是英文单词或短语
略过6行标题或页码
已添加4个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
accept v.接受
access n.通道；入口
achieve v.实现，达到
acid n.酸；adj.酸的 (no-eol)
== a textbook's headings with the number spelled out or as a Roman numeral sign are skipped, never stored as a phrase
-- file word.list
0.0.1
-- file book.txt utf-8 lf
Unit Two 第二单元
Part Ⅱ 词汇
Lesson Five 课文单词
Module Ⅳ 重点词汇
give up 放弃
part n. 部分
day one 第一天
-- run
quillbee import book.txt
-- stdout
略过4行标题或页码
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
give　up 放弃
part n.部分
day　one 第一天 (no-eol)
== phrases: each stored as one record, its words joined by an ideographic space; exported with plain spaces, they come back the same
-- file word.list
0.0.1
-- file phrases.txt utf-8 lf
高考英语常用短语
1. give up 放弃
2. look forward to 期待，盼望
3. be short of 缺少
4. carry out 执行，实施
5. look after sb. 照顾某人
6. take  off 起飞；脱下
7. Make up 组成；化妆
8. 期待 look forward to
-- run
quillbee import phrases.txt
quillbee export > phrases.tsv
mv word.list first.list
quillbee import phrases.tsv
-- stdout
已新建word.list文件
已添加7个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file phrases.tsv after utf-8 lf
#separator:tab
#columns:English<tab>Chinese
give up<tab>放弃
look forward to<tab>期待，盼望
be short of<tab>缺少
carry out<tab>执行，实施
look after sb.<tab>照顾某人
take off<tab>起飞；脱下
make up<tab>组成；化妆
-- file first.list after
0.0.1
<blank>
give　up 放弃
look　forward　to 期待，盼望
be　short　of 缺少
carry　out 执行，实施
look　after　sb. 照顾某人
take　off 起飞；脱下
make　up 组成；化妆 (no-eol)
-- file word.list after
0.0.1
<blank>
give　up 放弃
look　forward　to 期待，盼望
be　short　of 缺少
carry　out 执行，实施
look　after　sb. 照顾某人
take　off 起飞；脱下
make　up 组成；化妆 (no-eol)

== a file already imported adds nothing: its words are skipped, and one in the list with another meaning is said with both
-- file word.list
0.0.1
<blank>
give　up 放弃
present n.礼物 (no-eol)
-- file again.txt utf-8 lf
give up 放弃
present n. 礼物 adj. 出席的
Present v. 赠送
-- run
quillbee import again.txt
-- stdout
第2行：“present”已在单词表中，意思是“n.礼物”，这里的“n.礼物；adj.出席的”未添加
第3行：“present”已在单词表中，意思是“n.礼物”，这里的“v.赠送”未添加
已添加0个单词，跳过3个（单词表中已有或文件中重复），拒绝0行
-- status
0

== a spreadsheet's unit and page rows, a heading in one cell, are skipped and counted as headings
-- file word.list
0.0.1
-- file units.csv utf-8 crlf
Unit 1,
第 1 页
apple,苹果
Unit 2 Food,
,
banana,香蕉
-- run
quillbee import units.csv
-- stdout
略过3行标题或页码
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
banana 香蕉 (no-eol)
