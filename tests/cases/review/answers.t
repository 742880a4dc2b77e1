# Typed answers that are more than right or wrong: the word "0", meanings
# several words share, and another word of the list typed for the one asked.

== 0 answers the word 0 and ends the session anywhere else
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
0 零
apple 苹果
-- input
<blank>
<blank>
0
0
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：0 零（记住后回车）
(2/2) 新词：apple 苹果（记住后回车）
(新词) 零
正确！2天后再复习
(新词) 苹果
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-03 04:00（2天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>0<tab>零<tab>ce<tab>3

== a word 0 that is most overdue does not end every session at once
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-10T08:00:00Z
-- file word.list
0.0.1
0 零
apple 苹果
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	0	零	ce	1
2026-01-05T08:00:00Z	apple	苹果	ce	1
-- input
o
apple
0
-- stdout
复习（看中文写英文）：到期2个，新词0个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 零
答错了，正确答案：0，稍后再问
(2/2) 苹果
正确！3天后再复习
(再问) 零
正确！1天后再复习
本次复习：回答3次，2个单词中1个第一次就答对
下次复习：2026-01-11 04:00（1天后）
-- file word.history appended utf-8
2026-01-10T08:00:00Z<tab>0<tab>零<tab>ce<tab>1<tab>o
2026-01-10T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
2026-01-10T08:00:00Z<tab>0<tab>零<tab>ce<tab>3

== one meaning, several words: a hint says which is asked, and the other word is asked for again, ungraded
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
big 大
large 大
cat 猫
-- input
<blank>
<blank>
<blank>
large
big
big
big
lage
cat
-- stdout
复习（看中文写英文）：到期0个，新词3个
输入英文后回车，不会可以直接回车，输入0结束
(1/3) 新词：big 大（记住后回车）
(2/3) 新词：large 大（记住后回车）
(3/3) 新词：cat 猫（记住后回车）
(新词) 大（b…，3个字母）
你写的 large 也是这个意思，请写另一个单词
正确！2天后再复习
(新词) 大（l…，5个字母）
你写的 big 也是这个意思，请写另一个单词
你写的 big 也是这个意思，请写另一个单词
差一点：漏了第3个字母“r”，正确拼写：large，1天后再复习
(新词) 猫
正确！2天后再复习
本次复习：回答3次，3个单词中2个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>big<tab>大<tab>ce<tab>3
2026-01-01T08:00:00Z<tab>large<tab>大<tab>ce<tab>2<tab>lage
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>3

== the hint counts letters, not bytes; 0 still ends the session at the same prompt
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
café 咖啡馆
coffeehouse 咖啡馆
-- input
<blank>
<blank>
coffeehouse
0
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：café 咖啡馆（记住后回车）
(2/2) 新词：coffeehouse 咖啡馆（记住后回车）
(新词) 咖啡馆（c…，4个字母）
你写的 coffeehouse 也是这个意思，请写另一个单词
本次复习：回答0次，0个单词中0个第一次就答对
还没有复习过的单词

== another word of the list typed for the one asked is named with its meaning and kept in the history, even one letter away
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
effect 效果
affect 影响
-- input
<blank>
<blank>
affect
effect
effect
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：effect 效果（记住后回车）
(2/2) 新词：affect 影响（记住后回车）
(新词) 效果
答错了，你写的是 affect（影响），正确答案：effect，稍后再问
(新词) 影响
答错了，你写的是 effect（效果），正确答案：affect，稍后再问
(再问) 效果
正确！1天后再复习
(再问) 影响
本次复习：回答3次，2个单词中0个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>effect<tab>效果<tab>ce<tab>1<tab>affect
2026-01-01T08:00:00Z<tab>affect<tab>影响<tab>ce<tab>1<tab>effect
2026-01-01T08:00:00Z<tab>effect<tab>效果<tab>ce<tab>3

== a near miss names the letter and the spelling with control characters as "?"
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
melon 甜瓜
grape 葡萄
bana<x1b>na 香蕉
-- input
<blank>
<blank>
<blank>
<blank>
apple<x1b>
melon<x7f>
grape<x00>
banana
-- stdout
复习（看中文写英文）：到期0个，新词4个
输入英文后回车，不会可以直接回车，输入0结束
(1/4) 新词：apple 苹果（记住后回车）
(2/4) 新词：melon 甜瓜（记住后回车）
(3/4) 新词：grape 葡萄（记住后回车）
(4/4) 新词：bana?na 香蕉（记住后回车）
(新词) 苹果
差一点：第6个字母“?”是多余的，正确拼写：apple，1天后再复习
(新词) 甜瓜
差一点：第6个字母“?”是多余的，正确拼写：melon，1天后再复习
(新词) 葡萄
差一点：第6个字母“?”是多余的，正确拼写：grape，1天后再复习
(新词) 香蕉
差一点：漏了第5个字母“?”，正确拼写：bana?na，1天后再复习
本次复习：回答4次，4个单词中0个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>2<tab>apple?
2026-01-01T08:00:00Z<tab>melon<tab>甜瓜<tab>ce<tab>2<tab>melon?
2026-01-01T08:00:00Z<tab>grape<tab>葡萄<tab>ce<tab>2<tab>grape?
2026-01-01T08:00:00Z<tab>bana<x1b>na<tab>香蕉<tab>ce<tab>2<tab>banana
