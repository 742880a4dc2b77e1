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
<blank>
<blank>
<blank>
<blank>
apple
BANANA
cot
  orang  
Cat
-- stdout
复习（看中文写英文）：到期0个，新词4个
输入英文后回车，不会可以直接回车，输入0结束
(1/4) 新词：apple 苹果（记住后回车）
(2/4) 新词：banana 香蕉（记住后回车）
(3/4) 新词：cat 猫（记住后回车）
(4/4) 新词：orange 橙子（记住后回车）
(新词) 苹果
正确！2天后再复习
(新词) 香蕉
差一点：大小写不对，正确拼写：banana，1天后再复习
(新词) 猫
答错了，正确答案：cat，稍后再问
(新词) 橙子
差一点：漏了第6个字母“e”，正确拼写：orange，1天后再复习
(再问) 猫
差一点：大小写不对，正确拼写：cat，1天后再复习
本次复习：回答5次，4个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
2026-01-01T08:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>2<tab>BANANA
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>1<tab>cot
2026-01-01T08:00:00Z<tab>orange<tab>橙子<tab>ce<tab>2<tab>orang
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>2<tab>Cat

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
-- file word.settings after
@settings header
new=3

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
<blank>
<blank>
<blank>
<2097152×a>
-- stdout
复习（看中文写英文）：到期0个，新词3个
输入英文后回车，不会可以直接回车，输入0结束
(1/3) 新词：apple 苹果（记住后回车）
(2/3) 新词：banana 香蕉（记住后回车）
(3/3) 新词：cat 猫（记住后回车）
(新词) 苹果
答错了，正确答案：apple，稍后再问
(新词) 香蕉
答错了，正确答案：banana，稍后再问
(新词) 猫
本次复习：回答2次，2个单词中0个第一次就答对
下次复习：2026-03-02 04:00（1天后）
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
<blank>
<blank>
banana
banana
appl (no-eol)
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：apple 苹果（记住后回车）
(2/2) 新词：banana 香蕉（记住后回车）
(新词) 苹果
答错了，你写的是 banana（香蕉），正确答案：apple，稍后再问
(新词) 香蕉
正确！2天后再复习
(再问) 苹果
差一点：漏了第5个字母“e”，正确拼写：apple，1天后再复习
本次复习：回答3次，2个单词中1个第一次就答对
下次复习：2026-03-01 04:00（1天后）
-- file word.history appended utf-8
2026-03-01T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>1<tab>banana
2026-03-01T00:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3
2026-03-01T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>2<tab>appl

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
下次复习：2026-01-10 04:00（8天后）
-- file word.settings after
@settings header
new=1

== new words first answered before today's learner's day (which starts at 04:00) leave today's limit free
-- run
quillbee review --new 1
-- env
QUILLBEE_NOW=2026-01-03T04:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2026-01-03T03:59:59Z	apple	苹果	ce	3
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
下次复习：2026-01-04 04:00（1天后）
-- file word.history appended utf-8
2026-01-03T04:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>3
-- file word.settings after
@settings header
new=1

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
正确！2天后再复习
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-05 04:00（2天后）
-- file word.history appended utf-8
2026-01-04T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
-- file word.settings after
@settings header
new=0

== a word next due after the year 9999
-- run
quillbee review
-- env
QUILLBEE_NOW=9999-12-31T23:59:59Z
-- file word.list
0.0.1
apple 苹果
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
下次复习：10000-01-02 04:00（2天后）
-- file word.history appended utf-8
9999-12-31T23:59:59Z<tab>apple<tab>苹果<tab>ce<tab>3

== new words are shown first and asked three questions later; failed and then right today is due tomorrow, no later than a word failed and left or one known at once
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
benefit 好处
campus 校园
dog 狗
egg 蛋
-- input
<blank>
<blank>
<blank>
<blank>
apple
<blank>
<blank>
dog
x
benefit
0
-- stdout
复习（看中文写英文）：到期0个，新词5个
输入英文后回车，不会可以直接回车，输入0结束
(1/5) 新词：apple 苹果（记住后回车）
(2/5) 新词：benefit 好处（记住后回车）
(3/5) 新词：campus 校园（记住后回车）
(4/5) 新词：dog 狗（记住后回车）
(新词) 苹果
正确！2天后再复习
(新词) 好处
答错了，正确答案：benefit，稍后再问
(新词) 校园
答错了，正确答案：campus，稍后再问
(新词) 狗
正确！2天后再复习
(5/5) 新词：egg 蛋（记住后回车）
(再问) 好处
正确！1天后再复习
(再问) 校园
本次复习：回答5次，4个单词中2个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-01T08:00:00Z	benefit	好处	ce	1
2026-01-01T08:00:00Z	campus	校园	ce	1
2026-01-01T08:00:00Z	dog	狗	ce	3
2026-01-01T08:00:00Z	benefit	好处	ce	3

== stats' retention counts a word's first answer of a learner's day: a word failed and then typed right counts once, as a failure
-- run
quillbee stats
-- env
QUILLBEE_NOW=2026-01-01T10:00:00Z
-- file word.list
0.0.1
apple 苹果
benefit 好处
campus 校园
dog 狗
-- file word.history utf-8 lf
2025-12-31T08:00:00Z	dog	狗	ce	1
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-01T08:00:00Z	benefit	好处	ce	1
2026-01-01T08:00:00Z	campus	校园	ce	1
2026-01-01T08:00:00Z	dog	狗	ce	3
2026-01-01T08:01:00Z	benefit	好处	ce	3
2026-01-01T08:01:00Z	campus	校园	ce	1
2026-01-01T08:02:00Z	campus	校园	ce	3
-- stdout
统计（看中文写英文）
单词4个，新词0个，现在到期0个
未来7天到期：
  第1天     2 ##
  第2天     2 ##
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天复习8次，记住率40.0%
最常忘的单词：
  campus 校园  忘了2次
  benefit 好处  忘了1次
  dog 狗  忘了1次
最常混淆的单词：暂无
连续学习2天，最长2天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
   8月 9月       10月    11月    12月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . . . . .
三 . . . . . . . . . . . . . . . . . . . +
四 . . . . . . . . . . . . . . . . . . . +
五 . . . . . . . . . . . . . . . . . . .
六 . . . . . . . . . . . . . . . . . . .
日 . . . . . . . . . . . . . . . . . . .
