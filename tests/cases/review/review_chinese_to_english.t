# `quillbee review` (the default direction ce): the Chinese is shown and the
# English typed; the answer grades itself. Times are fixed with QUILLBEE_NOW.

== a first session: right, near misses, wrong, and a wrong word back until right
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cat 猫
orange 橙子
-- input
apple
BANANA
cot
  orang  
Cat
-- stdout
复习（看中文写英文）：到期0个，新词4个
输入英文后回车，不会可以直接回车，输入0结束
(1/4) 苹果
正确！3天后再复习
(2/4) 香蕉
差一点：大小写不对，正确拼写：banana，2天后再复习
(3/4) 猫
答错了，正确答案：cat，稍后再问
(4/4) 橙子
差一点：漏了第6个字母“e”，正确拼写：orange，2天后再复习
(再问) 猫
差一点：大小写不对，正确拼写：cat，2天后再复习
本次复习：回答5次，4个单词中1个第一次就答对
下次复习：2026-01-03 08:00 UTC（2天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
2026-01-01T08:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>2
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>1
2026-01-01T08:00:00Z<tab>orange<tab>橙子<tab>ce<tab>2
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>2

== due words first, most overdue first, then new words up to the day's limit; 0 ends at once
-- run
quillbee review --new 3
-- env
QUILLBEE_NOW=2026-01-10T08:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cat 猫
dog 狗
orange 橙子
egg 蛋
pear 梨
fish 鱼
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-05T08:00:00Z	banana	香蕉	ce	2
2026-01-09T08:00:00Z	cat	猫	ce	1
2026-01-09T08:00:00Z	dog	狗	ce	4
2026-01-01T08:00:00Z	grape	葡萄	ce	3
2026-01-01T08:00:00Z	pear	梨	ec	3
2026-01-10T07:00:00Z	orange	橙子	ce	3
-- input
apple
banana
0
egg
-- stdout
复习（看中文写英文）：到期3个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/5) 苹果
正确！24天后再复习
(2/5) 香蕉
正确！10天后再复习
(3/5) 猫
本次复习：回答2次，2个单词中2个第一次就答对
还有1个单词已到期，随时可以继续
-- file word.history appended utf-8
2026-01-10T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
2026-01-10T08:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3

== end of input mid-session keeps every answer; Enter alone and an overlong answer are wrong
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-03-01T23:59:59Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
cat 猫
-- input
<blank>
<2097152×a>
-- stdout
复习（看中文写英文）：到期0个，新词3个
输入英文后回车，不会可以直接回车，输入0结束
(1/3) 苹果
答错了，正确答案：apple，稍后再问
(2/3) 香蕉
答错了，正确答案：banana，稍后再问
(3/3) 猫
本次复习：回答2次，2个单词中0个第一次就答对
下次复习：2026-03-02 23:59 UTC（1天后）
-- file word.history appended utf-8
2026-03-01T23:59:59Z<tab>apple<tab>苹果<tab>ce<tab>1
2026-03-01T23:59:59Z<tab>banana<tab>香蕉<tab>ce<tab>1

== input ending inside a line still answers with that line
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-03-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- input
banana
banana
appl (no-eol)
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 苹果
答错了，正确答案：apple，稍后再问
(2/2) 香蕉
正确！3天后再复习
(再问) 苹果
差一点：漏了第5个字母“e”，正确拼写：apple，2天后再复习
本次复习：回答3次，2个单词中1个第一次就答对
下次复习：2026-03-03 00:00 UTC（2天后）
-- file word.history appended utf-8
2026-03-01T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>1
2026-03-01T00:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3
2026-03-01T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>2

== nothing due and no new words left today
-- run
quillbee review --new=1
-- env
QUILLBEE_NOW=2026-01-02T10:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-02T09:00:00Z	apple	苹果	ce	4
-- stdout
复习（看中文写英文）：到期0个，新词0个
现在没有要复习的单词
下次复习：2026-01-10 09:00 UTC（7天后）

== new words first answered before today's UTC day leave today's limit free
-- run
quillbee review --new 1
-- env
QUILLBEE_NOW=2026-01-03T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-02T23:59:59Z	apple	苹果	ce	1
-- input
banana
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 香蕉
正确！3天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-03 23:59 UTC（23小时后）
-- file word.history appended utf-8
2026-01-03T00:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3

== --new 0 asks only the due words
-- run
quillbee review --new 0
-- env
QUILLBEE_NOW=2026-01-04T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-02T23:59:59Z	apple	苹果	ce	1
-- input
apple
-- stdout
复习（看中文写英文）：到期1个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！3天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-07 00:00 UTC（3天后）
-- file word.history appended utf-8
2026-01-04T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== a word next due after the year 9999
-- run
quillbee review
-- env
QUILLBEE_NOW=9999-12-31T23:59:59Z
-- file word.list
0.0.1
apple 苹果
-- input
apple
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 苹果
正确！3天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：10000-01-03 23:59 UTC（3天后）
-- file word.history appended utf-8
9999-12-31T23:59:59Z<tab>apple<tab>苹果<tab>ce<tab>3
