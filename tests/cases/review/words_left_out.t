# Words of word.list that review and stats leave out: one without a meaning
# (a list can end in one) can be neither asked nor recorded; it is named once
# on standard error and the command goes on.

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
apple
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！3天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-13 00:00 UTC（3天后）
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
{"words":1,"new":1,"due_now":0,"due_next_7_days":[0,0,0,0,0,0,0],"reviews_30d":0,"retention_30d":null,"hardest":[]}
-- stderr
单词“banana”没有中文意思，不参加复习和统计
