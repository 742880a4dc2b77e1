# Words of word.list that review and stats leave out: one without a meaning
# (a list can end in one) can be neither asked nor recorded, nor one whose
# bytes are not valid in the list's encoding; each is told once on standard
# error and the command goes on. Words are shown with control characters as "?".

== review leaves out a word without a meaning
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana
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
单词“banana”没有中文意思，不参加复习和统计
-- file word.history appended utf-8
2026-01-10T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== stats leave out a word without a meaning
-- run
quillbee stats --json --direction ec
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana
-- stdout utf-8
{"words":1,"new":1,"due_now":0,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":0,"retention_30d":null,"hardest":[],"confused":[],"known":0,"streak":0,"longest_streak":0,"answers_per_day":{}}
-- stderr
单词“banana”没有中文意思，不参加复习和统计

== review counts the words not valid in the list's encoding, once
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
caf<xff> 咖啡
tea 茶<xff>
milk 牛奶
-- input
<blank>
0
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：milk 牛奶（记住后回车）
(新词) 牛奶
本次复习：回答0次，0个单词中0个第一次就答对
还没有复习过的单词
-- stderr
有2个单词的文字编码无效，不参加复习和统计

== stats count the words not valid in the list's encoding, once
-- run
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
caf<xff> 咖啡
tea 茶<xff>
milk 牛奶
-- stdout utf-8
{"words":1,"new":1,"due_now":0,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":0,"retention_30d":null,"hardest":[],"confused":[],"known":0,"streak":0,"longest_streak":0,"answers_per_day":{}}
-- stderr
有2个单词的文字编码无效，不参加复习和统计

== review shows control characters in words as "?"
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
a<x1b>[2Jb 清<x1b>[31m屏
-- input
<blank>
1
-- stdout
复习（看英文想中文）：到期0个，新词1个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/1) a?[2Jb
中文：清?[31m屏
稍后再问
(再问) a?[2Jb
本次复习：回答1次，1个单词中0个第一次就答对
下次复习：2026-01-10 04:00（1天后）
-- file word.history appended utf-8
2026-01-10T00:00:00Z<tab>a<x1b>[2Jb<tab>清<x1b>[31m屏<tab>ec<tab>1

== stats shows control characters in words as "?"
-- run
quillbee stats
-- env
QUILLBEE_NOW=2026-01-10T00:00:00Z
-- file word.list
0.0.1
a<x1b>[2Jb 清<x1b>[31m屏
-- file word.history utf-8 lf
2026-01-09T00:00:00Z	a<x1b>[2Jb	清<x1b>[31m屏	ce	1
-- stdout
统计（看中文写英文）
单词1个，新词0个，现在到期1个
未来7天到期：
  第1天     0
  第2天     0
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天复习1次，记住率0.0%
最常忘的单词：
  a?[2Jb 清?[31m屏  忘了1次
最常混淆的单词：暂无
连续学习1天，最长1天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
     9月       10月    11月    12月      1月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . . . . .
三 . . . . . . . . . . . . . . . . . . . .
四 . . . . . . . . . . . . . . . . . . . +
五 . . . . . . . . . . . . . . . . . . . .
六 . . . . . . . . . . . . . . . . . . .
日 . . . . . . . . . . . . . . . . . . .
