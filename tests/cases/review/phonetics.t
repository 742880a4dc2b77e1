# Phonetics from the dictionary (the fixture beside the program): with the
# English in ec, with a new word shown and with the answer in ce; a word the
# dictionary lacks has none.

== ec shows the IPA with the English
-- run
quillbee review --direction ec
-- env
QUILLBEE_NOW=2026-02-01T12:00:00Z
QUILLBEE_DICTIONARY=
-- file word.list
0.0.1
abandon 放弃
qwerty 键盘
-- input
<blank>
3
<blank>
3
-- stdout
复习（看英文想中文）：到期0个，新词2个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/2) abandon /əˈbændən/
中文：放弃
2天后再复习
(2/2) qwerty
中文：键盘
2天后再复习
本次复习：回答2次，2个单词中2个第一次就答对
下次复习：2026-02-03 04:00（2天后）
-- file word.history after utf-8
2026-02-01T12:00:00Z<tab>abandon<tab>放弃<tab>ec<tab>3
2026-02-01T12:00:00Z<tab>qwerty<tab>键盘<tab>ec<tab>3

== ce shows the IPA with a new word when it is first shown, and with the answer
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-02-01T12:00:00Z
QUILLBEE_DICTIONARY=
-- file word.list
0.0.1
zebra 斑马
-- input
<blank>
zebar
0
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：zebra /ˈziːbrə/ 斑马（记住后回车）
(新词) 斑马
答错了，正确答案：zebra /ˈziːbrə/，稍后再问
(再问) 斑马
本次复习：回答1次，1个单词中0个第一次就答对
下次复习：2026-02-02 04:00（1天后）
-- file word.history after utf-8
2026-02-01T12:00:00Z<tab>zebra<tab>斑马<tab>ce<tab>1<tab>zebar
