# Phrases in review, stored with ideographic spaces and typed with plain
# ones; the phonetics and examples of word.notes shown with the answer (in
# letters GBK has, so that the texts are the same on Windows).

== ce: a new phrase is shown with one plain space and its notes, then answered with plain spaces, as many as typed; the answer shows it with one, and the word's notes follow
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
give　up 放弃
look　forward　to 期待
vivid adj.生动的
-- file word.notes utf-8 lf
# written by import; a learner may edit it
vivid<tab>['vivid]
vivid<tab>例：a vivid description 生动的描述
Give Up<tab>[giv 'ap]
-- input
<blank>
<blank>
<blank>
give   up
look forward
Vivid
look  forward to
-- stdout
复习（看中文写英文）：到期0个，新词3个
输入英文后回车，不会可以直接回车，输入0结束
(1/3) 新词：give up 放弃（记住后回车）
  [giv 'ap]
(2/3) 新词：look forward to 期待（记住后回车）
(3/3) 新词：vivid adj.生动的（记住后回车）
  ['vivid]
  例：a vivid description 生动的描述
(新词) 放弃
正确！2天后再复习
  [giv 'ap]
(新词) 期待
答错了，正确答案：look forward to，稍后再问
(新词) adj.生动的
差一点：大小写不对，正确拼写：vivid，1天后再复习
  ['vivid]
  例：a vivid description 生动的描述
(再问) 期待
正确！1天后再复习
本次复习：回答4次，3个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>give　up<tab>放弃<tab>ce<tab>3
2026-01-01T08:00:00Z<tab>look　forward　to<tab>期待<tab>ce<tab>1<tab>look forward
2026-01-01T08:00:00Z<tab>vivid<tab>adj.生动的<tab>ce<tab>2<tab>Vivid
2026-01-01T08:00:00Z<tab>look　forward　to<tab>期待<tab>ce<tab>3

== ec: the phrase is shown with a plain space, and the notes under its meaning
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
give　up 放弃
vivid adj.生动的
-- file word.notes utf-8 lf
vivid<tab>['vivid]
give up<tab>[giv 'ap]
-- input
<blank>
3
<blank>
3
-- stdout
复习（看英文想中文）：到期0个，新词2个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/2) give up
中文：放弃
  [giv 'ap]
2天后再复习
(2/2) vivid
中文：adj.生动的
  ['vivid]
2天后再复习
本次复习：回答2次，2个单词中2个第一次就答对
下次复习：2026-01-03 04:00（2天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>give　up<tab>放弃<tab>ec<tab>3
2026-01-01T08:00:00Z<tab>vivid<tab>adj.生动的<tab>ec<tab>3

== a note edited by hand into a huge line is shown cut to 200 characters, a line without a tab passed over
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
vivid adj.生动的
-- file word.notes utf-8 lf
vivid no tab here
vivid<tab>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
-- input
<blank>
3
-- stdout
复习（看英文想中文）：到期0个，新词1个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/1) vivid
中文：adj.生动的
  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…
2天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-03 04:00（2天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>vivid<tab>adj.生动的<tab>ec<tab>3

== a new phrase marked known with ! when shown is named with a plain space and kept as the list spells it
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
give　up 放弃
-- input
!
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：give up 放弃（记住后回车）
已标记为认识，以后不再复习：give up
本次复习：回答0次，0个单词中0个第一次就答对
还没有复习过的单词
-- file word.known after utf-8
@known header
give　up 放弃

== known --remove takes a phrase typed with plain spaces, as many as typed
-- run
quillbee known --remove "give  up"
-- file word.list
0.0.1
give　up 放弃
-- file word.known utf-8 lf
give　up 放弃
look　forward　to 期待
-- stdout
已把give  up放回复习
-- file word.known after utf-8
look　forward　to 期待

== known lists a phrase with a plain space
-- run
quillbee known
-- file word.list
0.0.1
give　up 放弃
-- file word.known utf-8 lf
give　up 放弃
-- stdout
认识的单词1个，不再复习：
  give up 放弃

== mistakes name a phrase, and one confused with it, with plain spaces
-- run
quillbee mistakes
-- env
QUILLBEE_NOW=2026-01-02T08:00:00Z
-- file word.list
0.0.1
give　up 放弃
give　in 让步
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	give　up	放弃	ce	1	give in
-- stdout
错题本（近14天，最近错的在前）：1个单词
  give up 放弃  错1次，上次写成 give in，与 give in 让步 混淆

== mistakes --json names a phrase, and one confused with it, with plain spaces
-- run
quillbee mistakes --json
-- env
QUILLBEE_NOW=2026-01-02T08:00:00Z
-- file word.list
0.0.1
give　up 放弃
give　in 让步
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	give　up	放弃	ce	1	give in
-- stdout utf-8
{"days":14,"mistakes":[{"english":"give up","chinese":"放弃","misses":1,"last":"2026-01-01T08:00:00Z","typed":"give in","confused":{"english":"give in","chinese":"让步"}}]}

== stats counts another phrase typed with plain spaces as a confusion
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-02T08:00:00Z
-- file word.list
0.0.1
give　up 放弃
give　in 让步
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	give　up	放弃	ce	1	give in
-- stdout utf-8
{"words":2,"new":1,"due_now":1,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":1,"retention_30d":0,"hardest":[{"english":"give up","chinese":"放弃","again":1}],"confused":[{"asked":"give up","typed":"give in","count":1}],"known":0,"streak":1,"longest_streak":1,"answers_per_day":{"2026-01-01":1}}
