# quillbee import: files shaped as spreadsheets, flashcard programs and the
# other system's word list write them.

== a CSV with quotes, commas and line breaks inside quoted fields; the meaning is found by its script
-- file word.list
0.0.1
-- file words.csv utf-8 crlf
"apple",苹果
苹果树,"apple-tree"
"wait, what",等等
"say ""hi""",打招呼
"o'clock","点钟"
"book","书，
本子"
, ,
  dog  ,  狗
-- run
quillbee import words.csv
-- stdout
第3、4行：英文部分不是英文单词或短语
已添加5个单词，跳过0个（单词表中已有或文件中重复），拒绝2行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果
apple-tree 苹果树
o'clock 点钟
book 书，本子
dog 狗 (no-eol)

== a byte order mark, header lines starting with # and a header row are skipped
-- file word.list
0.0.1
-- file words.csv utf-8 lf
<bom># Vocabulary, unit 1
# exported 2026-01-01
English,Chinese
apple,苹果
# a comment between rows
book,书
-- run
quillbee import words.csv
-- stdout
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
book 书 (no-eol)

== a header row names the columns, so a meaning without Chinese characters is taken as it stands
-- file word.list
0.0.1
-- file words.csv utf-8 lf
中文,英文
苹果,apple
CPU,CPU
,pear
梨,
-- run
quillbee import words.csv
-- stdout
第4行：缺少中文意思
第5行：缺少英文单词
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝2行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果
CPU CPU (no-eol)

== a GBK file with CR LF
-- file word.list
0.0.1
-- file words.csv gbk crlf
苹果,apple
"香蕉",banana
梨,pear
-- run
quillbee import words.csv
-- stdout
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
banana 香蕉
pear 梨 (no-eol)

== a TSV file is told by its tabs; quotes work there too
-- file word.list
0.0.1
-- file words.tsv utf-8 lf
apple<tab>苹果
"ice<tab>cream"<tab>冰淇淋
book<tab>书<tab>
<tab>猫<tab>cat
-- run
quillbee import words.tsv
-- stdout
已添加4个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
ice　cream 冰淇淋
book 书
cat 猫 (no-eol)

== the headers flashcard programs write: #separator and #columns
-- file word.list
0.0.1
-- file deck.txt utf-8 lf
#separator:Semicolon
#html:false
#columns:Meaning;Word;Tags
苹果;apple;fruit
书;book;
-- run
quillbee import deck.txt
-- stdout
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
book 书 (no-eol)

== rows that give no pair are refused with their line numbers and reasons; an unclosed quote spoils its own row alone; an English word alone takes its meaning from the dictionary
-- file word.list
0.0.1
-- file words.csv utf-8 lf
apple
苹果
苹果,香蕉
apple,pear,梨
ice cream!,冰淇淋
wait,等 一下
apple,苹果
<blank>
"open,打开
close,关闭
-- run
quillbee import words.csv
-- stdout
第2行：缺少英文单词
第3行：有不止一列含汉字，分不清哪一列是中文意思
第4行：有不止一列不含汉字，分不清哪一列是英文单词
第5行：英文部分不是英文单词或短语
第9行：引号没有闭合
1个单词的中文意思取自词典
已添加3个单词，跳过1个（单词表中已有或文件中重复），拒绝5行
-- status
1
-- file word.list after
0.0.1
<blank>
apple n.苹果,家伙
wait 等一下
close 关闭 (no-eol)

== a no-break or ideographic space in the English joins the words of a phrase as a plain one does
-- file word.list
0.0.1
-- file words.csv utf-8 lf
ice cream,冰淇淋
ice　cream,冰淇淋
icecream,冰淇淋
-- run
quillbee import words.csv
-- stdout
已添加2个单词，跳过1个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
ice　cream 冰淇淋
icecream 冰淇淋 (no-eol)

== pairs already in the list and repeated in the file are skipped; a word of the list with another meaning is skipped and said so; another meaning in the file joins its word, case aside
-- file word.list
0.0.1
<blank>
apple 苹果 (no-eol)
-- file words.csv utf-8 lf
apple,苹果
book,书
书,book
apple,苹果树
Book,本子
Apple,苹果
-- run
quillbee import words.csv
-- stdout
第4行：“apple”已在单词表中，意思是“苹果”，这里的“苹果树”未添加
1行是文件中已有单词的其他词义，已并入该单词
已添加1个单词，跳过4个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
book 书；本子 (no-eol)

== a word list written on Windows: GBK with CR LF
-- file word.list
0.0.1
<blank>
apple 苹果 (no-eol)
-- file windows.list gbk crlf
0.0.1
<blank>
apple 苹果
book 书
desk 书桌
-- run
quillbee import windows.list
-- stdout
已添加2个单词，跳过1个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
book 书
desk 书桌 (no-eol)

== a word list written on Linux, its last word without a meaning; its records keep their order
-- file word.list
0.0.1
-- file linux.list utf-8 lf
0.0.1 苹果 apple
<blank>
book 书
pen
-- run
quillbee import linux.list
-- stdout
第4行：缺少中文意思
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
苹果 apple
book 书 (no-eol)

== --dry-run reports the same and leaves word.list as it was
-- file word.list
0.0.1
<blank>
apple 苹果 (no-eol)
-- file words.csv utf-8 lf
apple,苹果
book,书
pen
-- run
quillbee import --dry-run words.csv
-- stdout
book 书
第3行：只有英文单词，词典中也没有
第3行“pen”，你要找的是不是：run
试运行，word.list未改动：将添加1个单词，跳过1个（单词表中已有或文件中重复），拒绝1行
-- status
1

== without word.list the import creates it
-- file words.csv utf-8 lf
apple,苹果
-- run
quillbee import words.csv
-- stdout
已新建word.list文件
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果 (no-eol)

== --dry-run without word.list creates nothing
-- file words.csv utf-8 lf
apple,苹果
-- run
quillbee import words.csv --dry-run
-- stdout
找不到word.list文件，导入时将新建
apple 苹果
试运行，word.list未改动：将添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0

== the list holds at most 10000 words: what does not fit is counted from its first line
-- file word.list
0.0.1
<blank>
<records 1-9998> (no-eol)
-- file words.csv utf-8 lf
w1,词1
cat,猫
dog,狗
w2,词2
egg,蛋
fig
fox,狐狸
-- run
quillbee import words.csv
-- stdout
第6行：只有英文单词，词典中也没有
第6行“fig”
单词表已满（最多10000个单词），第5行起有2行未添加
已添加2个单词，跳过2个（单词表中已有或文件中重复），拒绝3行
-- status
1
-- file word.list after
0.0.1
<blank>
<records 1-9998>
cat 猫
dog 狗 (no-eol)

== a byte that is no GBK text refuses its row
-- file word.list
0.0.1
-- file words.csv gbk lf
苹果,apple
梨,pe<xff>ar
-- run
quillbee import words.csv
-- stdout
第2行：既不是有效的UTF-8文本，也不是有效的GBK文本
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果 (no-eol)

== after a byte order mark the file is UTF-8, and a row that is not is refused
-- file word.list
0.0.1
-- file words.csv utf-8 lf
<bom>book,书
pen,<xff>笔
-- run
quillbee import words.csv
-- stdout
第2行：不是有效的UTF-8文本（文件开头有UTF-8的字节顺序标记）
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
book 书 (no-eol)

== a missing file stops with status 2 before word.list is made
-- run
quillbee import missing.csv
-- stderr
找不到文件“missing.csv”
-- status
2

== a folder is no file to import
-- file word.list
0.0.1
-- run
mkdir words.csv
quillbee import words.csv
-- stderr
无法读取文件“words.csv”
-- status
2

== a UTF-16 file is not guessed at
-- file word.list
0.0.1
-- file words.csv utf-8 lf
<xff><xfe>a<x00>
-- run
quillbee import words.csv
-- stderr
文件“words.csv”是UTF-16编码，请先另存为UTF-8或GBK编码
-- status
2

== a word list of another version stops the import
-- file word.list
0.0.9
<blank>
apple 苹果 (no-eol)
-- file words.csv utf-8 lf
book,书
-- run
quillbee import words.csv
-- stderr
word.list版本不匹配，单词表版本：0.0.9
-- status
1

== a list whose last word has no meaning takes nothing more
-- file word.list
0.0.1
<blank>
apple (no-eol)
-- file words.csv utf-8 lf
book,书
pen,笔
-- run
quillbee import words.csv
-- stdout
已添加0个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- stderr
word.list的最后一个单词“apple”没有中文意思，请先修正word.list文件，第1行起未导入
-- status
1

== the encoding is what most rows are valid in: a Latin-1 comment does not make a UTF-8 file GBK
-- file word.list
0.0.1
-- file words.csv utf-8 lf
# Liste von M<xfc>ller
apple,苹果
banana,香蕉
-- run
quillbee import words.csv
-- stdout
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
banana 香蕉 (no-eol)

== a Latin-1 row in a UTF-8 file is refused alone
-- file word.list
0.0.1
-- file words.csv utf-8 lf
apple,苹果
caf<xe9>,咖啡
banana,香蕉
-- run
quillbee import words.csv
-- stdout
第2行：既不是有效的UTF-8文本，也不是有效的GBK文本
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果
banana 香蕉 (no-eol)

== a UTF-8 row in a GBK file is read as UTF-8
-- file word.list
0.0.1
-- file words.csv gbk crlf
苹果,apple
梨,pear
<xe7><x8c><xab>,cat
-- run
quillbee import words.csv
-- stdout
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
pear 梨
cat 猫 (no-eol)

== a short GBK file that is valid UTF-8 too is GBK: only that reading holds Chinese
-- file word.list
0.0.1
-- file words.csv gbk lf
cat,猫
thanks,谢谢
small,小
-- run
quillbee import words.csv
-- stdout
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
cat 猫
thanks 谢谢
small 小 (no-eol)

== in TSV a quote that does not close its field is text, and the rows after it are read
-- file word.list
0.0.1
-- file words.tsv utf-8 lf
apple<tab>苹果
"quote<tab>引号
banana<tab>香蕉
"say" hi<tab>打招呼
cat<tab>猫
-- run
quillbee import --dry-run words.tsv
-- stdout
apple 苹果
banana 香蕉
cat 猫
第2、4行：英文部分不是英文单词或短语
试运行，word.list未改动：将添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝2行
-- status
1

== a CSV quote that never closes refuses its row, and reading goes on from the next line
-- file word.list
0.0.1
-- file words.csv utf-8 lf
apple,苹果
"quote,引号
banana,香蕉
cat,猫
-- run
quillbee import words.csv
-- stdout
第2行：引号没有闭合
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果
banana 香蕉
cat 猫 (no-eol)

== a row too long to keep is refused as too long, though it is cut inside a character
-- file word.list
0.0.1
-- file words.csv utf-8 lf
b,<800000×苹>
ok,好
-- run
quillbee import words.csv
-- stdout
第1行：单词过长（最多1048576字节）
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
ok 好 (no-eol)

== --dry-run foresees that a list whose last word has no meaning takes nothing more
-- file word.list
0.0.1
<blank>
apple (no-eol)
-- file words.csv utf-8 lf
book,书
-- run
quillbee import --dry-run words.csv
-- stdout
试运行，word.list未改动：将添加0个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- stderr
word.list的最后一个单词“apple”没有中文意思，请先修正word.list文件，第1行起未导入
-- status
1

== a report that cannot be written fails the import, though the words are added
-- file word.list
0.0.1
-- file words.csv utf-8 lf
book,书
-- run
quillbee import words.csv > /dev/full
-- stderr
无法写入标准输出
-- status
1
-- file word.list after
0.0.1
<blank>
book 书 (no-eol)

== control characters in a file name are shown as ?
-- run
quillbee import 'no<x7f>file.csv'
-- stderr
找不到文件“no?file.csv”
-- status
2

== a CET-style word list in plain text: phonetics kept in word.notes, headings skipped, a phrase imported
-- file word.list
0.0.1
-- file cet4.txt utf-8 lf
Unit 1
<blank>
A
abandon [əˈbændən] v. 放弃，抛弃
ability [əˈbɪləti] n. 能力；才能
able /ˈeɪbl/ adj. 能够的, 有能力的
abnormal æbˈnɔːml adj. 反常的
look forward to 期待
about prep./adv. 关于；大约
-- run
quillbee import cet4.txt
-- stdout
略过1行标题或页码
略过2行空行或不含汉字的行
已把4个单词的音标或例句存入word.notes
已添加6个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
abandon v.放弃，抛弃
ability n.能力；才能
able adj.能够的,有能力的
abnormal adj.反常的
look　forward　to 期待
about prep./adv.关于；大约 (no-eol)
-- file word.notes after utf-8
abandon<tab>[əˈbændən]
ability<tab>[əˈbɪləti]
able<tab>/ˈeɪbl/
abnormal<tab>æbˈnɔːml

== word.notes that cannot be written: the words are added, and no line says the notes were kept
-- when: word.notes is read-only
-- file word.list
0.0.1
-- file word.notes utf-8 lf
# 音标和例句
-- file cet4.txt utf-8 lf
abandon [əˈbændən] v. 放弃，抛弃
-- run
quillbee import cet4.txt
-- stdout
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- stderr
单词已添加，但音标和例句无法写入word.notes（没有权限）
-- status
1
-- file word.list after
0.0.1
<blank>
abandon v.放弃，抛弃 (no-eol)

== a numbered list, checked with --dry-run: every pair as it would be stored
-- file word.list
0.0.1
-- file list.txt utf-8 crlf
1. ability n. 能力；才能
2、absent adj. 缺席的
3) absorb vt. 吸收
(4) apple 苹果
5. 香蕉 banana
6. take off 起飞
7. make up 组成 化妆
-- run
quillbee import --dry-run list.txt
-- stdout
ability n.能力；才能
absent adj.缺席的
absorb vt.吸收
apple 苹果
banana 香蕉
take　off 起飞
make　up 组成化妆
试运行，word.list未改动：将添加7个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0

== a spreadsheet saved as CSV in GBK, with a phonetics column named in its header
-- file word.list
0.0.1
-- file words.csv gbk crlf
单词,音标,释义
abandon,[e'bandn],v. 放弃
ability,[e'biliti],"n. 能力, 才能"
able,,adj. 能够的
-- run
quillbee import words.csv
-- stdout
已把2个单词的音标或例句存入word.notes
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
abandon v.放弃
ability n.能力,才能
able adj.能够的 (no-eol)
-- file word.notes after utf-8
abandon<tab>[e'bandn]
ability<tab>[e'biliti]

== a flashcard export with HTML and a tags column: tags stripped, entities decoded, line breaks as ；, a phrase taken
-- file word.list
0.0.1
-- file deck.txt utf-8 lf
#separator:tab
#html:true
#tags column:3
<b>apple</b><tab>苹果<tab>fruit
cherry&nbsp;<tab>樱桃<tab>fruit
dog<tab>狗<br>犬<tab>animal
<div>cat</div><tab><div>猫</div><div>猫咪</div><tab>animal pet
R&amp;D<tab>研发<tab>work
look after<tab>照顾<tab>phrase
book<tab>书&#65307;本子<tab>
red<tab><span style="color:red">红色</span><tab>CET4::Unit1
-- run
quillbee import deck.txt
-- stdout
已添加8个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
cherry 樱桃
dog 狗；犬
cat 猫；猫咪
R&D 研发
look　after 照顾
book 书；本子
red 红色 (no-eol)

== without a tags header, a column of tags is told by its repeats and left out; tags alone in a field are HTML all the same
-- file word.list
0.0.1
-- file deck.txt utf-8 lf
apple<tab><i>苹果</i><tab>fruit
pear<tab>梨<tab>fruit
dog<tab>狗<tab>animal pet
-- run
quillbee import deck.txt
-- stdout
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
pear 梨
dog 狗 (no-eol)

== a deck whose front is Chinese: a named word column holding Chinese, beside a meaning without any, is the meaning
-- file word.list
0.0.1
-- file deck.txt utf-8 lf
#separator:tab
#columns:Front	Back	Tags
苹果树	apple-tree	fruit
book	书	
中国	China
CPU	CPU
-- run
quillbee import deck.txt
-- stdout
已添加4个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple-tree 苹果树
book 书
China 中国
CPU CPU (no-eol)

== a study site's TSV: entry number, word, phonetics and meaning
-- file word.list
0.0.1
-- file site.tsv utf-8 lf
1<tab>abandon<tab>/əˈbændən/<tab>vt. 放弃；遗弃
2<tab>ability<tab>/əˈbɪləti/<tab>n. 能力
3<tab>campus<tab>/ˈkæmpəs/<tab>n. 校园
-- run
quillbee import site.tsv
-- stdout
已把3个单词的音标或例句存入word.notes
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
abandon vt.放弃；遗弃
ability n.能力
campus n.校园 (no-eol)
-- file word.notes after utf-8
abandon<tab>/əˈbændən/
ability<tab>/əˈbɪləti/
campus<tab>/ˈkæmpəs/

== a file whose old rows are GBK and new rows UTF-8 comes out right, row by row
-- file word.list
0.0.1
-- file words.csv utf-8 lf
apple,<xc6><xbb><xb9><xfb>
cat,<xc3><xa8>
dog,小狗
bird,鸟
pear,<xff>
-- run
quillbee import words.csv
-- stdout
第5行：既不是有效的UTF-8文本，也不是有效的GBK文本
已添加4个单词，跳过0个（单词表中已有或文件中重复），拒绝1行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果
cat 猫
dog 小狗
bird 鸟 (no-eol)

== a control character anywhere in a word or meaning refuses its row, written or as a reference
-- file word.list
0.0.1
-- file words.csv utf-8 lf
apple,苹果
evil<x1b>]0;title<x07>,坏
clear,清<x1b>[2J屏
del,删<x7f>除
csi,控<xc2><x9b>制
ref,<b>&#27;[2J</b>好
ok,好
-- run
quillbee import words.csv
-- stdout
第2、3、4、5、6行：含有控制字符
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝5行
-- status
1
-- file word.list after
0.0.1
<blank>
apple 苹果
ok 好 (no-eol)

== refusals are grouped by reason: the first five lines of each and how many in all
-- file word.list
0.0.1
-- file words.csv utf-8 lf
a+b,一
c+d,二
pen
e+f,三
g+h,四
i+j,五
k+l,六
m+n,七
cup
ok,好
-- run
quillbee import words.csv
-- stdout
第1、2、4、5、6行等共7行：英文部分不是英文单词或短语
第3、9行：只有英文单词，词典中也没有
第3行“pen”，你要找的是不是：run
第9行“cup”，你要找的是不是：run
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝9行
-- status
1
-- file word.list after
0.0.1
<blank>
ok 好 (no-eol)

== long pairs are told apart and skipped as surely as short ones
-- file word.list
0.0.1
<blank>
long 词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词词 (no-eol)
-- file words.csv utf-8 lf
long,<100×词>
longer,<101×词>
longer,<101×词>
-- run
quillbee import words.csv
-- stdout
已添加1个单词，跳过2个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
long <100×词>
longer <101×词> (no-eol)

== a file named in Chinese, in a folder named in Chinese, opens whatever the system's code page
-- file word.list
0.0.1
-- file 单词.csv utf-8 lf
apple,苹果
-- run
mkdir 四级
mv 单词.csv 四级/单词.csv
quillbee import 四级/单词.csv
-- stdout
已添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果 (no-eol)

== a damaged version line is shown with its control characters as "?"
-- file word.list
<x1b>]0;OWNED<x07><x1b>[2J 1
apple 苹果
-- file words.csv utf-8 lf
book,书
-- run
quillbee import words.csv
-- stderr
word.list版本不匹配，单词表版本：?]0;OWNED??[2J
-- status
1

== a last word without its meaning is named with its control characters as "?"
-- file word.list
0.0.1
<blank>
apple<x1b>]0;OWNED<x07> (no-eol)
-- file words.csv utf-8 lf
book,书
-- run
quillbee import words.csv
-- stdout
已添加0个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- stderr
word.list的最后一个单词“apple?]0;OWNED?”没有中文意思，请先修正word.list文件，第1行起未导入
-- status
1

== what export writes imports as it stands (CSV): its header row says the file is no plain-text list and the fields no HTML
-- file word.list
0.0.1
-- file words.csv utf-8 crlf
English,Chinese
café,n.咖啡馆
résumé,"简历,履历"
hyper,<b>超文本</b>
-- run
quillbee import words.csv
-- stdout
已添加3个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- file word.list after
0.0.1
<blank>
café n.咖啡馆
résumé 简历,履历
hyper <b>超文本</b> (no-eol)

== what export writes imports as it stands (TSV): its headers say the fields are no HTML
-- file word.list
0.0.1
-- file words.tsv utf-8 lf
#separator:tab
#columns:English<tab>Chinese
br<tab>换行<br>标签
amp<tab>&amp;符号
-- run
quillbee import words.tsv
-- stdout
已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- file word.list after
0.0.1
<blank>
br 换行<br>标签
amp &amp;符号 (no-eol)
