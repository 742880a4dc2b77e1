# Typed answers one letter off: where a letter is wrong or one too many, at
# the start, inside and at the end of a word, and a letter beyond ASCII.

== a wrong letter and an extra letter are named with their place in the word
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
café 咖啡馆
grape 葡萄
lemon 柠檬
melon 甜瓜
-- input
<blank>
<blank>
<blank>
<blank>
xpple
banane
cafe
xgrape
<blank>
<blank>
lemmon
melons
-- stdout
复习（看中文写英文）：到期0个，新词6个
输入英文后回车，不会可以直接回车，输入0结束
(1/6) 新词：apple 苹果（记住后回车）
(2/6) 新词：banana 香蕉（记住后回车）
(3/6) 新词：café 咖啡馆（记住后回车）
(4/6) 新词：grape 葡萄（记住后回车）
(新词) 苹果
差一点：第1个字母应是“a”，正确拼写：apple，1天后再复习
(新词) 香蕉
差一点：第6个字母应是“a”，正确拼写：banana，1天后再复习
(新词) 咖啡馆
差一点：第4个字母应是“é”，正确拼写：café，1天后再复习
(新词) 葡萄
差一点：第1个字母“x”是多余的，正确拼写：grape，1天后再复习
(5/6) 新词：lemon 柠檬（记住后回车）
(6/6) 新词：melon 甜瓜（记住后回车）
(新词) 柠檬
差一点：第4个字母“m”是多余的，正确拼写：lemon，1天后再复习
(新词) 甜瓜
差一点：第6个字母“s”是多余的，正确拼写：melon，1天后再复习
本次复习：回答6次，6个单词中0个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- file word.history after utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>2<tab>xpple
2026-01-01T08:00:00Z<tab>banana<tab>香蕉<tab>ce<tab>2<tab>banane
2026-01-01T08:00:00Z<tab>café<tab>咖啡馆<tab>ce<tab>2<tab>cafe
2026-01-01T08:00:00Z<tab>grape<tab>葡萄<tab>ce<tab>2<tab>xgrape
2026-01-01T08:00:00Z<tab>lemon<tab>柠檬<tab>ce<tab>2<tab>lemmon
2026-01-01T08:00:00Z<tab>melon<tab>甜瓜<tab>ce<tab>2<tab>melons
