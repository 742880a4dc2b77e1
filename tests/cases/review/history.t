# How word.history is read: damaged lines, answers dated after now, words
# known by both their texts, removed and repeated words, the two directions,
# CR LF line breaks, a last line without its line break.

== damaged lines are skipped and counted in one warning
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-05T12:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-01T08:00:00Z	banana	香蕉	ce	3
2026-01-02T08:00:00Z	banana	香蕉	ce	3	extra	field
2026-01-02T08:00:00Z	banana	香蕉	ce
2026-01-02 08:00:00Z	banana	香蕉	ce	3
2026-01-02T08:00:00Z	banana	香蕉	xx	3
2026-01-02T08:00:00Z	banana	香蕉	ce	5
2026-01-02T08:00:00Z		香蕉	ce	3
2026-01-02T08:00:00Z	banana 香蕉	ce	3
garbage
<blank>
2026-01-02T08:00:00Z	banana	香蕉	ce	3<cr>
-- input
apple
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！16天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-09 04:00（4天后）
-- stderr
警告：word.history中有8行无法识别或时间在将来，已跳过
-- file word.history appended utf-8
2026-01-05T12:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== a word is both its texts: same English with another meaning is another word, a repeat is asked once, a removed word is not asked
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-02T08:00:00Z
-- file word.list
0.0.1
bank 银行
bank 河岸
bank 银行
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	bank	银行	ce	4
2026-01-01T08:00:00Z	bank	河岸	ec	1
2026-01-01T08:00:00Z	grape	葡萄	ce	1
-- input
<blank>
bank
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：bank 河岸（记住后回车）
(新词) 河岸
正确！2天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-04 04:00（2天后）
-- file word.history appended utf-8
2026-01-02T08:00:00Z<tab>bank<tab>河岸<tab>ce<tab>3

== the other direction has its own schedule
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-01-02T08:00:00Z
-- file word.list
0.0.1
bank 银行
bank 河岸
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	bank	银行	ce	4
2026-01-01T08:00:00Z	bank	河岸	ec	1
-- input
<blank>
3
<blank>
2
-- stdout
复习（看英文想中文）：到期1个，新词1个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/2) bank
中文：河岸
2天后再复习
(2/2) bank
中文：银行
1天后再复习
本次复习：回答2次，2个单词中1个第一次就答对
下次复习：2026-01-03 04:00（1天后）
-- file word.history appended utf-8
2026-01-02T08:00:00Z<tab>bank<tab>河岸<tab>ec<tab>3
2026-01-02T08:00:00Z<tab>bank<tab>银行<tab>ec<tab>2

== an answer after a last line without its line break starts on a line of its own
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.history utf-8 lf
2026-01-01T00:00:00Z	apple	苹果	ce	3 (no-eol)
-- input
x
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
答错了，正确答案：apple，稍后再问
(再问) 苹果
本次复习：回答1次，1个单词中0个第一次就答对
下次复习：2026-01-10 04:00（1天后）
-- file word.history appended utf-8
<blank>
2026-01-10T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>1<tab>x

== an answer dated after now neither hides its word nor counts against today's new words
-- run
quillbee review --new 1
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2036-01-10T00:00:00Z	apple	苹果	ce	4
-- input
<blank>
apple
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：apple 苹果（记住后回车）
(新词) 苹果
正确！2天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-11 04:00（2天后）
-- stderr
警告：word.history中有1行无法识别或时间在将来，已跳过
-- file word.history appended utf-8
2026-01-10T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
-- file word.settings after
@settings header
new=1

== answers out of time order are replayed in time order: the same schedule as the lines sorted
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-05T12:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cherry 樱桃
-- file word.history utf-8 lf
2026-01-04T20:00:00Z	cherry	樱桃	ce	2
2026-01-04T08:00:00Z	apple	苹果	ce	4
2026-01-03T10:00:00Z	banana	香蕉	ce	1
2026-01-01T08:00:00Z	banana	香蕉	ce	3
2026-01-02T09:00:00Z	apple	苹果	ce	3
2026-01-02T09:00:00Z	apple	苹果	ce	1
-- stdout utf-8
{"words":3,"new":0,"due_now":2,"due_next_7_days":[0,0,0,1,0,0,0],"reviews_30d":6,"retention_30d":0.6,"hardest":[{"english":"apple","chinese":"苹果","again":1},{"english":"banana","chinese":"香蕉","again":1}],"confused":[],"known":0,"streak":4,"longest_streak":4,"answers_per_day":{"2026-01-01":1,"2026-01-02":2,"2026-01-03":1,"2026-01-04":2}}

== the same lines sorted by time (equal times in file order) give the same stats as above
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-05T12:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cherry 樱桃
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	banana	香蕉	ce	3
2026-01-02T09:00:00Z	apple	苹果	ce	3
2026-01-02T09:00:00Z	apple	苹果	ce	1
2026-01-03T10:00:00Z	banana	香蕉	ce	1
2026-01-04T08:00:00Z	apple	苹果	ce	4
2026-01-04T20:00:00Z	cherry	樱桃	ce	2
-- stdout utf-8
{"words":3,"new":0,"due_now":2,"due_next_7_days":[0,0,0,1,0,0,0],"reviews_30d":6,"retention_30d":0.6,"hardest":[{"english":"apple","chinese":"苹果","again":1},{"english":"banana","chinese":"香蕉","again":1}],"confused":[],"known":0,"streak":4,"longest_streak":4,"answers_per_day":{"2026-01-01":1,"2026-01-02":2,"2026-01-03":1,"2026-01-04":2}}
