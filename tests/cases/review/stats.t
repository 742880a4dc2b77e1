# `quillbee stats`: words, new, due now, due in each of the next 7 days,
# reviews and retention over 30 days, the words most often graded Again.
# The history (blocks.t) at 2026-02-15T12:00:00Z, direction ce: 8 answers in
# the last 30 days (the two from January are older, the one at now is in), 4
# of them Again; egg was only answered the other way,
# gone is no longer in the list; egg and fish are new. Hardest: ties keep the
# list's order.

== the figures as text
-- run
quillbee stats
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
@stats list
-- file word.history utf-8 lf
@stats history
-- stdout
统计（看中文写英文）
单词8个，新词2个，现在到期3个
未来7天到期：
  第1天     1 #
  第2天     1 #
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天复习8次，记住率50.0%
最常忘的单词：
  apple 苹果  忘了2次
  back\slash 反斜杠  忘了2次
  banana 香蕉  忘了1次
  q"uote 引号  忘了1次
最常混淆的单词：暂无
连续学习2天，最长2天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
     10月    11月    12月      1月     2月
一 . . . . . . . . . . . . . . . . . . . +
二 . . . . . . . . . . . . . . . . . . . .
三 . . . . . . . . . . . . . + . . . . . .
四 . . . . . . . . . . . . . . . . . . . .
五 . . . . . . . . . . . . . . . . . . . .
六 . . . . . . . . . . . . . . . . . + . +
日 . . . . . . . . . . . . . . . . . . . +

== the same figures as JSON, strings escaped
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
@stats list
-- file word.history utf-8 lf
@stats history
-- stdout utf-8
{"words":8,"new":2,"due_now":3,"due_next_7_days":[1,1,0,0,0,0,0],"reviews_30d":8,"retention_30d":0.5,"hardest":[{"english":"apple","chinese":"苹果","again":2},{"english":"back\\slash","chinese":"反斜杠","again":2},{"english":"banana","chinese":"香蕉","again":1},{"english":"q\"uote","chinese":"引号","again":1}],"confused":[],"known":0,"streak":2,"longest_streak":2,"answers_per_day":{"2025-12-31":2,"2026-01-31":5,"2026-02-09":2,"2026-02-14":1,"2026-02-15":2}}

== the other direction, where every review was Again
-- run
quillbee stats --json --direction=ec
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
@stats list
-- file word.history utf-8 lf
@stats history
-- stdout utf-8
{"words":8,"new":7,"due_now":1,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":1,"retention_30d":0,"hardest":[{"english":"egg","chinese":"蛋","again":1}],"confused":[],"known":0,"streak":2,"longest_streak":2,"answers_per_day":{"2025-12-31":2,"2026-01-31":5,"2026-02-09":2,"2026-02-14":1,"2026-02-15":2}}

== no history yet
-- run
quillbee stats
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stdout
统计（看中文写英文）
单词1个，新词1个，现在到期0个
未来7天到期：
  第1天     0
  第2天     0
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天没有复习
最常忘的单词：暂无
最常混淆的单词：暂无
连续学习0天，最长0天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
     10月    11月    12月      1月     2月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . . . . .
三 . . . . . . . . . . . . . . . . . . . .
四 . . . . . . . . . . . . . . . . . . . .
五 . . . . . . . . . . . . . . . . . . . .
六 . . . . . . . . . . . . . . . . . . . .
日 . . . . . . . . . . . . . . . . . . . .

== no history yet, as JSON: retention is null
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
0.0.1
-- stdout utf-8
{"words":0,"new":0,"due_now":0,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":0,"retention_30d":null,"hardest":[],"confused":[],"known":0,"streak":0,"longest_streak":0,"answers_per_day":{}}

== due dates follow the desired retention, as review schedules them
-- each run
quillbee stats --json
quillbee stats --json --retention 0.9
-- env
QUILLBEE_NOW=2026-01-02T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T00:00:00Z	apple	苹果	ce	3
2026-01-01T00:00:00Z	banana	香蕉	ce	2
-- stdout utf-8
{"words":2,"new":0,"due_now":1,"due_next_7_days":[1,0,0,0,0,0,0],"reviews_30d":2,"retention_30d":1,"hardest":[],"confused":[],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2025-12-31":2}}

== a lower desired retention puts the same words further off
-- run
quillbee stats --json --retention=0.8
-- env
QUILLBEE_NOW=2026-01-02T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-01T00:00:00Z	apple	苹果	ce	3
2026-01-01T00:00:00Z	banana	香蕉	ce	2
-- stdout utf-8
{"words":2,"new":0,"due_now":0,"due_next_7_days":[0,0,1,0,0,0,1],"reviews_30d":2,"retention_30d":1,"hardest":[],"confused":[],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2025-12-31":2}}

== answers dated after now are skipped with the damaged lines
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-09T00:00:00Z	apple	苹果	ce	3
2026-01-10T00:00:01Z	apple	苹果	ce	1
2027-01-01T00:00:00Z	banana	香蕉	ce	4
2026-01-11T00:00:00Z	gone	没了	ec	1
not an answer
-- stdout utf-8
{"words":2,"new":1,"due_now":0,"due_next_7_days":[1,0,0,0,0,0,0],"reviews_30d":1,"retention_30d":1,"hardest":[],"confused":[],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2026-01-08":1}}
-- stderr
警告：word.history中有4行无法识别或时间在将来，已跳过

== the words most often confused: the English asked and the English typed, from the sixth field; a word of the same meaning, another direction, or a word not in the list are no confusion
-- run
quillbee stats
-- env
QUILLBEE_NOW=2026-01-05T12:00:00Z
-- file word.list
0.0.1
effect 效果
affect 影响
big 大
large 大
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	effect	效果	ce	1	affect
2026-01-02T08:00:00Z	big	大	ce	1	bug
2026-01-02T08:00:00Z	affect	影响	ce	1	effect
2026-01-03T08:00:00Z	effect	效果	ce	1	affect
2026-01-03T08:00:00Z	large	大	ec	1	big
2026-01-04T08:00:00Z	effect	效果	ce	2	Effect
2026-01-04T08:00:00Z	large	大	ce	1	big
-- stdout
统计（看中文写英文）
单词4个，新词0个，现在到期4个
未来7天到期：
  第1天     0
  第2天     0
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天复习6次，记住率16.7%
最常忘的单词：
  effect 效果  忘了2次
  affect 影响  忘了1次
  big 大  忘了1次
  large 大  忘了1次
最常混淆的单词：
  effect 效果  写成了 affect 影响  2次
  affect 影响  写成了 effect 效果  1次
连续学习4天，最长4天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
     9月       10月    11月    12月      1月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . . . .
三 . . . . . . . . . . . . . . . . . . .
四 . . . . . . . . . . . . . . . . . . +
五 . . . . . . . . . . . . . . . . . . +
六 . . . . . . . . . . . . . . . . . . +
日 . . . . . . . . . . . . . . . . . . +

== the confused pairs as JSON
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-05T12:00:00Z
-- file word.list
0.0.1
effect 效果
affect 影响
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	effect	效果	ce	1	affect
2026-01-02T08:00:00Z	effect	效果	ce	1	affect
-- stdout utf-8
{"words":2,"new":1,"due_now":1,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":2,"retention_30d":0,"hardest":[{"english":"effect","chinese":"效果","again":2}],"confused":[{"asked":"effect","typed":"affect","count":2}],"known":0,"streak":0,"longest_streak":2,"answers_per_day":{"2026-01-01":1,"2026-01-02":1}}

== JSON escapes every control character, the C1 controls a terminal obeys too
-- when: the list is UTF-8
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-02T12:00:00Z
-- file word.list utf-8
0.0.1
a<xc2><x9b>2J 苹<x1b>果
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	a<xc2><x9b>2J	苹<x1b>果	ce	1
-- stdout utf-8
{"words":1,"new":0,"due_now":1,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":1,"retention_30d":0,"hardest":[{"english":"a\u009b2J","chinese":"苹\u001b果","again":1}],"confused":[],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2026-01-01":1}}

== retention counts a word's first answer of a day alone, also when answers written in one second are out of the words' order
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-01T09:00:00Z
-- file word.list
0.0.1
benefit n.利益
campus n.校园
give　up 放弃
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	benefit	n.利益	ce	2
2026-01-01T08:00:00Z	campus	n.校园	ce	1
2026-01-01T08:00:00Z	give　up	放弃	ce	1
2026-01-01T08:00:00Z	campus	n.校园	ce	1
2026-01-01T08:00:00Z	give　up	放弃	ce	1
-- stdout utf-8
{"words":3,"new":0,"due_now":0,"due_next_7_days":[3,0,0,0,0,0,0],"reviews_30d":5,"retention_30d":0.3333333333333333,"hardest":[{"english":"campus","chinese":"n.校园","again":2},{"english":"give up","chinese":"放弃","again":2}],"confused":[],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2026-01-01":5}}
