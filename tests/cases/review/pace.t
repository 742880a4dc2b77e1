# How much a session asks, and settings that stay: --max, and --retention,
# --new and --max kept in word.settings for later reviews and for stats.

== --max asks the most overdue due words first and says how many are still due
-- run
quillbee review --max 2
-- env
QUILLBEE_NOW=2026-02-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cat 猫
dog 狗
egg 蛋
-- file word.history utf-8 lf
2026-01-05T08:00:00Z	apple	苹果	ce	3
2026-01-01T08:00:00Z	banana	香蕉	ce	3
2026-01-03T08:00:00Z	cat	猫	ce	3
2026-01-02T08:00:00Z	dog	狗	ce	3
-- input
banana
dog
-- stdout
复习（看中文写英文）：到期4个（这次复习其中2个），新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/3) 香蕉
正确！38天后再复习
(2/3) 狗
正确！37天后再复习
(3/3) 新词：egg 蛋（记住后回车）
本次复习：回答2次，2个单词中2个第一次就答对
还有2个单词已到期，随时可以继续
-- file word.history appended utf-8
2026-02-01T08:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3
2026-02-01T08:00:00Z<tab>dog<tab>狗<tab>ce<tab>3
-- file word.settings after
@settings header
max=2

== the settings given are kept and used by the next review without options
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-02-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cat 猫
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-02T08:00:00Z	banana	香蕉	ce	3
-- file word.settings
@settings header
max=1
new=0
-- input
apple
-- stdout
复习（看中文写英文）：到期2个（这次复习其中1个），新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！38天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
还有1个单词已到期，随时可以继续
-- file word.history appended utf-8
2026-02-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== options given again change only what they name; the same value leaves the file alone
-- each run
quillbee review --max 1 --new 0
quillbee review --new=0
-- env
QUILLBEE_NOW=2026-02-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.settings
# mine
retention = 0.85
max=1
new=0
-- stdout
复习（看中文写英文）：到期0个，新词0个
现在没有要复习的单词
还没有复习过的单词

== a new value changes only its own line, and the learner's lines stay as written
-- run
quillbee review --new 3 --retention .95
-- env
QUILLBEE_NOW=2026-02-01T08:00:00Z
-- file word.list
0.0.1
-- file word.settings
# mine
retention = 0.85
max=1
-- stdout
复习（看中文写英文）：到期0个，新词0个
现在没有要复习的单词
还没有复习过的单词
-- file word.settings after
# mine
retention = 0.95
max=1
new=3

== stats without options shows the due dates of the retention review keeps
-- each run
quillbee stats --json
quillbee stats --json --retention 0.8
-- env
QUILLBEE_NOW=2026-01-02T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T00:00:00Z	apple	苹果	ce	3
2026-01-01T00:00:00Z	banana	香蕉	ce	2
-- file word.settings
retention=0.8
-- stdout utf-8
{"words":2,"new":0,"due_now":0,"due_next_7_days":[0,0,1,0,0,0,1],"reviews_30d":2,"retention_30d":1,"hardest":[],"confused":[],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2025-12-31":2}}

== lines of word.settings that are not understood are named and passed over
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-02T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.settings
retention=1.5
speed=fast
max=10
-- stdout utf-8
{"words":1,"new":1,"due_now":0,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":0,"retention_30d":null,"hardest":[],"confused":[],"known":0,"streak":0,"longest_streak":0,"answers_per_day":{}}
-- stderr
警告：word.settings第1、2行无法识别，已忽略

== a word.settings longer than settings ever are stops review and stats, read in no part
-- each run
quillbee review --new 3
quillbee stats
-- env
QUILLBEE_NOW=2026-01-02T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.settings
<70000×#>
new=0
-- stderr
word.settings文件超过64KB，不是设置文件，请检查后删除或改小
-- status
1

== a word.settings that cannot be read stops review and stats
-- each run
quillbee review --new 3
quillbee stats
-- when: word.settings is a folder
-- env
QUILLBEE_NOW=2026-01-02T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
word.settings文件存在但无法读取
-- status
1
