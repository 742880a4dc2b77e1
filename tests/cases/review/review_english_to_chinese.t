# `quillbee review --direction ec`: the English is shown, Enter shows the
# meaning, and the learner grades: 1 Again, 2 Hard, 3 Good, 4 Easy.

== every grade, a grade asked again until it is one, Again back at the end
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-02-01T12:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cat 猫
dog 狗
-- input
<blank>
4
我知道
2
猫？
5
3 4
<blank>
3
<blank>
1
<blank>
2
-- stdout
复习（看英文想中文）：到期0个，新词4个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/4) apple
中文：苹果
8天后再复习
(2/4) banana
中文：香蕉
1天后再复习
(3/4) cat
中文：猫
请输入1到4（0结束）
请输入1到4（0结束）
请输入1到4（0结束）
2天后再复习
(4/4) dog
中文：狗
稍后再问
(再问) dog
中文：狗
1天后再复习
本次复习：回答5次，4个单词中2个第一次就答对
下次复习：2026-02-02 04:00（1天后）
-- file word.history appended utf-8
2026-02-01T12:00:00Z<tab>apple<tab>苹果<tab>ec<tab>4
2026-02-01T12:00:00Z<tab>banana<tab>香蕉<tab>ec<tab>2
2026-02-01T12:00:00Z<tab>cat<tab>猫<tab>ec<tab>3
2026-02-01T12:00:00Z<tab>dog<tab>狗<tab>ec<tab>1
2026-02-01T12:00:00Z<tab>dog<tab>狗<tab>ec<tab>2

== 0 at the prompt for the meaning ends the session
-- run
quillbee review --direction=ec
-- env
QUILLBEE_NOW=2026-02-01T12:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- input
<blank>
3
0
-- stdout
复习（看英文想中文）：到期0个，新词2个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/2) apple
中文：苹果
2天后再复习
(2/2) banana
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-02-03 04:00（2天后）
-- file word.history appended utf-8
2026-02-01T12:00:00Z<tab>apple<tab>苹果<tab>ec<tab>3

== 0 at the grade ends the session without grading
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-02-01T12:00:00Z
-- file word.list
0.0.1
apple 苹果
-- input
<blank>
7
0
-- stdout
复习（看英文想中文）：到期0个，新词1个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/1) apple
中文：苹果
请输入1到4（0结束）
本次复习：回答0次，0个单词中0个第一次就答对
还没有复习过的单词

== the end of input at the grade ends the session without grading
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-02-01T12:00:00Z
-- file word.list
0.0.1
apple 苹果
-- input
<blank>
-- stdout
复习（看英文想中文）：到期0个，新词1个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/1) apple
中文：苹果
本次复习：回答0次，0个单词中0个第一次就答对
还没有复习过的单词
