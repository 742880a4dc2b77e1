# The learner's day: a local calendar day from 04:00 local time (TZ). The new
# words of a day, due days and "N天后" count these days; times are shown in
# local time, word.history keeps UTC.

== Beijing, 03:59:59: still yesterday, whose one new word is taken
-- run
quillbee review --new 1
-- env
TZ=Asia/Shanghai
QUILLBEE_NOW=2026-01-01T19:59:59Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T10:00:00Z	apple	苹果	ce	3
-- stdout
复习（看中文写英文）：到期0个，新词0个
现在没有要复习的单词
下次复习：2026-01-03 04:00（2天后）
-- file word.settings after
@settings header
new=1

== Beijing, 04:00: a new day with a new word
-- run
quillbee review --new 1
-- env
TZ=Asia/Shanghai
QUILLBEE_NOW=2026-01-01T20:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T10:00:00Z	apple	苹果	ce	3
-- input
<blank>
banana
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：banana 香蕉（记住后回车）
(新词) 香蕉
正确！2天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-03 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T20:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3
-- file word.settings after
@settings header
new=1

== Beijing, just after midnight: still the day before, the day's new words used up
-- run
quillbee review --new=1
-- env
TZ=Asia/Shanghai
QUILLBEE_NOW=2026-01-01T16:30:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T10:00:00Z	apple	苹果	ce	3
-- stdout
复习（看中文写英文）：到期0个，新词0个
现在没有要复习的单词
下次复习：2026-01-03 04:00（2天后）
-- file word.settings after
@settings header
new=1

== New York: a word due on a day is offered from that day's 04:00, not at the hour it was answered
-- run
quillbee review
-- env
TZ=America/New_York
QUILLBEE_NOW=2026-01-04T09:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.history utf-8 lf
2026-01-01T23:30:00Z	apple	苹果	ce	3
-- input
apple
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！14天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-18 04:00（14天后）
-- file word.history appended utf-8
2026-01-04T09:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== New York, 03:59:59 the same morning: not yet
-- run
quillbee review
-- env
TZ=America/New_York
QUILLBEE_NOW=2026-01-04T08:59:59Z
-- file word.list
0.0.1
apple 苹果
-- file word.history utf-8 lf
2026-01-01T23:30:00Z	apple	苹果	ce	3
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
本次复习：回答0次，0个单词中0个第一次就答对
还有1个单词已到期，随时可以继续

== New York across the spring change: due at 04:00 daylight time, an hour earlier in UTC
-- run
quillbee review
-- env
TZ=America/New_York
QUILLBEE_NOW=2026-03-09T08:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.history utf-8 lf
2026-03-06T14:00:00Z	apple	苹果	ce	3
-- input
apple
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！14天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-03-23 04:00（14天后）
-- file word.history appended utf-8
2026-03-09T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== New York across the spring change, 03:59:59 daylight time: not yet
-- run
quillbee review
-- env
TZ=America/New_York
QUILLBEE_NOW=2026-03-09T07:59:59Z
-- file word.list
0.0.1
apple 苹果
-- file word.history utf-8 lf
2026-03-06T14:00:00Z	apple	苹果	ce	3
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
本次复习：回答0次，0个单词中0个第一次就答对
还有1个单词已到期，随时可以继续

== stats count the coming days as learner's days: at 03:00 in Beijing, a word due at 04:00 is tomorrow's
-- run
quillbee stats
-- env
TZ=Asia/Shanghai
QUILLBEE_NOW=2026-01-01T19:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2025-12-30T01:00:00Z	apple	苹果	ce	3
2025-12-31T01:00:00Z	banana	香蕉	ce	1
-- stdout
统计（看中文写英文）
单词2个，新词0个，现在到期2个
未来7天到期：
  第1天     0
  第2天     0
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天复习2次，记住率50.0%
最常忘的单词：
  banana 香蕉  忘了1次
最常混淆的单词：暂无
连续学习2天，最长2天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
   8月 9月       10月    11月    12月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . . . . +
三 . . . . . . . . . . . . . . . . . . . +
四 . . . . . . . . . . . . . . . . . . . .
五 . . . . . . . . . . . . . . . . . . .
六 . . . . . . . . . . . . . . . . . . .
日 . . . . . . . . . . . . . . . . . . .
