# quillbee list, remove, edit and dedupe: the list shown as a table, and
# mended by rewriting it whole with the bytes before kept in word.list.bak.

== list: a table lined up by display width, phonetics where the dictionary knows them, phrases with a plain space, plain when piped
-- file word.list
0.0.1
apple 苹果
give　up 放弃
人 person
ox 牛 (no-eol)
-- run
quillbee list
-- stdout
apple    /ˈæpl/  苹果
give up          放弃
人               person
ox               牛
共4个单词

== list: without a dictionary, no phonetics column
-- file word.list
0.0.1
apple 苹果
give　up 放弃 (no-eol)
-- env
QUILLBEE_DICTIONARY=missing.txt
-- run
quillbee list
-- stdout
apple    苹果
give up  放弃
共2个单词

== list --search: the English, case aside
-- file word.list
0.0.1
Apple 苹果
pineapple 菠萝
give　up 放弃
-- run
quillbee list --search APPLE
-- stdout
Apple      苹果
pineapple  菠萝
找到2个含“APPLE”的单词（共3个单词）

== list --search: the meaning
-- file word.list
0.0.1
Apple 苹果
give　up 放弃
-- run
quillbee list --search=放
-- stdout
give up  放弃
找到1个含“放”的单词（共2个单词）

== list --search: a phrase typed with any spaces
-- file word.list
0.0.1
Apple 苹果
give　up 放弃
-- run
quillbee list --search "give   up"
-- stdout
give up  放弃
找到1个含“give   up”的单词（共2个单词）

== list --search without a match
-- file word.list
0.0.1
Apple 苹果
-- run
quillbee list --search pear
-- stdout
没有找到含“pear”的单词（共1个单词）

== list without a word list, or with operands
-- each run
quillbee list
quillbee list apple
-- each stderr
找不到word.list文件（单词表）
quillbee: list不接受参数“apple”；运行“quillbee --help”查看用法
-- each status
1
2

== remove: the records go with the line break before them, everything else stays byte for byte
-- when: a locked list is renamed over
-- file word.list utf-8 crlf
0.0.1
<blank>
apple 苹果
give　up   放弃
book	书
apple 苹果
cat 猫 (no-eol)
-- run
quillbee remove "give  up" apple
-- stdout
已删除：apple 苹果
已删除：give up 放弃
已删除：apple 苹果
改动前的单词表已保存为word.list.bak
-- file word.list after utf-8 crlf
0.0.1
<blank>
book	书
cat 猫 (no-eol)
-- file word.list.bak after utf-8 crlf
0.0.1
<blank>
apple 苹果
give　up   放弃
book	书
apple 苹果
cat 猫 (no-eol)

== remove: a word not in the list fails the command; the others still go
-- when: a locked list is renamed over
-- file word.list
0.0.1
apple 苹果
book 书
-- run
quillbee remove pear book
-- stdout
已删除：book 书
改动前的单词表已保存为word.list.bak
-- stderr
单词表中没有“pear”
-- status
1
-- file word.list after
0.0.1
apple 苹果
-- file word.list.bak after
0.0.1
apple 苹果
book 书

== remove: nothing found, nothing written
-- file word.list
0.0.1
apple 苹果
-- each run
quillbee remove pear
quillbee remove
-- each stderr
单词表中没有“pear”
quillbee: remove缺少要删除的单词；运行“quillbee --help”查看用法
-- each status
1
2

== remove: a GBK list with CR LF stays GBK with CR LF; a capital is found by the word in lower case
-- when: a locked list is renamed over
-- file word.list gbk crlf
0.0.1
Campus 校园
book 书
-- run
quillbee remove campus
-- stdout
已删除：Campus 校园
改动前的单词表已保存为word.list.bak
-- file word.list after gbk crlf
0.0.1
book 书
-- file word.list.bak after gbk crlf
0.0.1
Campus 校园
book 书

== edit --meaning: the meaning's spaces folded as import folds them, the rest of the list untouched
-- when: a locked list is renamed over
-- file word.list
0.0.1
apple 苹果
book  书   (no-eol)
-- run
quillbee edit book --meaning " n. 书，  书本 "
-- stdout
已修改：book 书 → book n.书，书本
改动前的单词表已保存为word.list.bak
-- file word.list after
0.0.1
apple 苹果
book  n.书，书本   (no-eol)
-- file word.list.bak after
0.0.1
apple 苹果
book  书   (no-eol)

== edit --english: a phrase typed with spaces is stored with U+3000; both at once
-- when: a locked list is renamed over
-- file word.list gbk crlf
0.0.1
giveup 放弃
book 书
-- run
quillbee edit giveup --english "give up" --meaning 放弃，投降
-- stdout
已修改：giveup 放弃 → give up 放弃，投降
改动前的单词表已保存为word.list.bak
-- file word.list after gbk crlf
0.0.1
give　up 放弃，投降
book 书
-- file word.list.bak after gbk crlf
0.0.1
giveup 放弃
book 书

== edit --english takes only an English word or phrase: a mark, a number or the meaning typed with it changes nothing
-- file word.list
0.0.1
abolish 废除
-- each run
quillbee edit abolish --english n.
quillbee edit abolish --english 3.14
quillbee edit abolish --english "abolish 废除"
-- each stderr
quillbee: 选项“--english”的值不是英文单词或短语：n.；运行“quillbee --help”查看用法
quillbee: 选项“--english”的值不是英文单词或短语：3.14；运行“quillbee --help”查看用法
quillbee: 选项“--english”的值不是英文单词或短语：abolish 废除；运行“quillbee --help”查看用法
-- status
2

== edit --english: full-width letters typed are stored as plain ones
-- when: a locked list is renamed over
-- file word.list
0.0.1
abolish 废除
-- run
quillbee edit abolish --english ａｂｏｌｉｓｈｅｄ
-- stdout
已修改：abolish 废除 → abolished 废除
改动前的单词表已保存为word.list.bak
-- file word.list after
0.0.1
abolished 废除
-- file word.list.bak after
0.0.1
abolish 废除

== edit: what cannot be done changes nothing
-- file word.list
0.0.1
apple 苹果
present 礼物
present 出席的
-- each run
quillbee edit pear --meaning 梨
quillbee edit present --meaning 礼物
quillbee edit apple --english PRESENT
quillbee edit apple
quillbee edit apple --meaning " "
quillbee edit apple book --meaning 梨
quillbee edit apple --meaning 苹果
-- each stderr
单词表中没有“pear”
单词表中有2个“present”，请先用quillbee dedupe合并，或用quillbee remove删除
单词表中已有“present 礼物”，word.list未改动
quillbee: edit需要--meaning或--english；运行“quillbee --help”查看用法
quillbee: 选项“--meaning”的值不能为空： ；运行“quillbee --help”查看用法
quillbee: edit只接受一个单词，多余的参数“book”；运行“quillbee --help”查看用法
 (no-eol)
-- each stdout
 (no-eol)
 (no-eol)
 (no-eol)
 (no-eol)
 (no-eol)
 (no-eol)
“apple 苹果”没有改动
-- each status
1
1
1
2
2
2
0

== dedupe --dry-run says what it would join and changes nothing
-- file word.list
0.0.1
present n.礼物
book 书
Present adj.出席的
present n.礼物
-- run
quillbee dedupe --dry-run
-- stdout
合并3个“present”：n.礼物；adj.出席的
试运行，word.list未改动：将合并1组重复的单词

== dedupe joins the senses into the first record, case aside, in a CR LF list
-- when: a locked list is renamed over
-- file word.list utf-8 crlf
0.0.1
present n.礼物
book 书
Present adj.出席的
BOOK 书本
present n.礼物
cat 猫
-- run
quillbee dedupe
-- stdout
合并3个“present”：n.礼物；adj.出席的
合并2个“book”：书；书本
已合并2组重复的单词
改动前的单词表已保存为word.list.bak
-- file word.list after utf-8 crlf
0.0.1
present n.礼物；adj.出席的
book 书；书本
cat 猫
-- file word.list.bak after utf-8 crlf
0.0.1
present n.礼物
book 书
Present adj.出席的
BOOK 书本
present n.礼物
cat 猫

== dedupe: a GBK list joins in GBK
-- when: a locked list is renamed over
-- file word.list gbk crlf
0.0.1
present 礼物
present 出席的
-- run
quillbee dedupe
-- stdout
合并2个“present”：礼物；出席的
已合并1组重复的单词
改动前的单词表已保存为word.list.bak
-- file word.list after gbk crlf
0.0.1
present 礼物；出席的
-- file word.list.bak after gbk crlf
0.0.1
present 礼物
present 出席的

== dedupe without duplicates writes nothing
-- file word.list
0.0.1
apple 苹果
book 书
-- run
quillbee dedupe
-- stdout
没有重复的单词，word.list未改动

== a folder that refuses new files: the list is not rewritten and nothing is left behind
-- when: folder refuses new files
-- file word.list
0.0.1
apple 苹果
-- run
quillbee remove apple
-- stderr
无法保存word.list.bak：没有权限，word.list未改动
-- status
1

== a word removed from the list has its answers ignored; a meaning edited keeps its word's answers
-- when: a locked list is renamed over
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
0.0.1
apple 苹果
book 书
cat 猫
-- file word.history utf-8 lf
2026-02-10T00:00:00Z	apple	苹果	ce	1
2026-02-10T00:00:00Z	book	书	ce	1
2026-02-10T00:00:00Z	book	书	ce	1
-- run
quillbee edit apple --meaning 苹果树
quillbee remove book
quillbee stats --json
-- stdout utf-8
{"words":2,"new":1,"due_now":1,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":1,"retention_30d":0,"hardest":[{"english":"apple","chinese":"苹果树","again":1}],"confused":[],"known":0,"streak":0,"longest_streak":1,"answers_per_day":{"2026-02-09":3}}
-- file word.list after
0.0.1
apple 苹果树
cat 猫
-- file word.list.bak after
0.0.1
apple 苹果树
book 书
cat 猫

== a list of another version, or none, is never rewritten
-- file word.list
0.0.2
apple 苹果
apple 苹果
-- each run
quillbee remove apple
quillbee dedupe
quillbee edit apple --meaning 梨
quillbee list
-- each stderr
word.list版本不匹配，单词表版本：0.0.2
word.list版本不匹配，单词表版本：0.0.2
word.list版本不匹配，单词表版本：0.0.2
word.list版本不匹配，单词表版本：0.0.2
-- status
1

== mending without a word list
-- each run
quillbee remove apple
quillbee dedupe --dry-run
-- each stderr
找不到word.list文件（单词表）
找不到word.list文件（单词表）
-- status
1
