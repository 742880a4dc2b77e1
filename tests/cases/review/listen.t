# `quillbee review --direction listen` (dictation by ear) and `--speak`, with
# a stand-in espeak-ng that writes down each word it is asked to say.

== a first dictation: the word heard, never shown before it is answered; Enter hears it again, Enter twice gives up
-- run
quillbee review --direction listen
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
orange 橙子
-- input
<blank>
<blank>
<blank>
<blank>
apple
cot
<blank>
<blank>
cat
orange
-- stdout
复习（听读音写英文）：到期0个，新词3个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/3) 新词：apple 苹果（记住后回车）
(2/3) 新词：cat 猫（记住后回车）
(3/3) 新词：orange 橙子（记住后回车）
(新词) 请听读音
再听一遍（再直接回车算不会）
正确！apple 苹果，2天后再复习
(新词) 请听读音
答错了，正确答案：cat 猫，稍后再问
(新词) 请听读音
再听一遍（再直接回车算不会）
这个单词是：orange 橙子，稍后再问
(再问) 请听读音
正确！cat 猫，1天后再复习
(再问) 请听读音
正确！orange 橙子，1天后再复习
本次复习：回答5次，3个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- spoken
apple
cat
orange
apple
apple
cat
cat
orange
orange
orange
cat
orange
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>listen<tab>1<tab>cot
2026-01-01T08:00:00Z<tab>orange<tab>橙子<tab>listen<tab>1
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>orange<tab>橙子<tab>listen<tab>3

== listen has its own schedule: answers in ce and ec do not count; near misses as in ce; 0 ends
-- run
quillbee review --direction listen --new 2
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-10T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
dog 狗
egg 蛋
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-01T08:00:00Z	cat	猫	listen	3
2026-01-01T08:00:00Z	dog	狗	ec	1
-- input
Cat
<blank>
<blank>
aple
0
egg
-- stdout
复习（听读音写英文）：到期1个，新词2个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/3) 请听读音
差一点：大小写不对，正确拼写：cat 猫，15天后再复习
(2/3) 新词：apple 苹果（记住后回车）
(3/3) 新词：dog 狗（记住后回车）
(新词) 请听读音
差一点：漏了第3个字母“p”，正确拼写：apple 苹果，1天后再复习
(新词) 请听读音
本次复习：回答2次，2个单词中0个第一次就答对
下次复习：2026-01-11 04:00（1天后）
-- spoken
cat
cat
apple
dog
apple
apple
dog
-- file word.history appended utf-8
2026-01-10T08:00:00Z<tab>cat<tab>猫<tab>listen<tab>2<tab>Cat
2026-01-10T08:00:00Z<tab>apple<tab>苹果<tab>listen<tab>2<tab>aple
-- file word.settings after
@settings header
new=2

== the end of input ends a dictation, even between the two presses of Enter, every answer kept
-- run
quillbee review --direction listen
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- input
<blank>
<blank>
apple
<blank>
-- stdout
复习（听读音写英文）：到期0个，新词2个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/2) 新词：apple 苹果（记住后回车）
(2/2) 新词：cat 猫（记住后回车）
(新词) 请听读音
正确！apple 苹果，2天后再复习
(新词) 请听读音
再听一遍（再直接回车算不会）
本次复习：回答1次，1个单词中1个第一次就答对
下次复习：2026-01-03 04:00（2天后）
-- spoken
apple
cat
apple
cat
cat
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>listen<tab>3

== stats --direction listen counts only the dictation answers
-- run
quillbee stats --direction listen
-- env
QUILLBEE_NOW=2026-01-10T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
dog 狗
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	apple	苹果	ce	1
2026-01-01T08:00:00Z	apple	苹果	ce	1
2026-01-08T08:00:00Z	cat	猫	listen	1
2026-01-08T08:00:00Z	cat	猫	listen	3
2026-01-09T08:00:00Z	dog	狗	listen	4
2026-01-09T08:00:00Z	dog	狗	ec	1
-- stdout
统计（听读音写英文）
单词3个，新词1个，现在到期1个
未来7天到期：
  第1天     0
  第2天     0
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     1 #
近30天复习3次，记住率50.0%
最常忘的单词：
  cat 猫  忘了1次
最常混淆的单词：暂无
连续学习2天，最长2天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
     9月       10月    11月    12月      1月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . . . . .
三 . . . . . . . . . . . . . . . . . . . .
四 . . . . . . . . . . . . . . . . . . + +
五 . . . . . . . . . . . . . . . . . . . +
六 . . . . . . . . . . . . . . . . . . . .
日 . . . . . . . . . . . . . . . . . . .

== no espeak-ng: dictation refuses to start with one line saying what to install, nothing written
-- run
quillbee review --direction listen
-- when: no espeak-ng
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
-- file word.history utf-8 lf
2026-01-01T07:00:00Z	apple	苹果	ce	3
-- input
apple
-- stderr
没有找到英语语音，无法听写：请安装espeak-ng（如 sudo apt install espeak-ng）
-- status
1

== no English voice is no voice either
-- run
quillbee review --direction listen
-- when: espeak-ng has no English voice
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
-- input
apple
-- stderr
没有找到英语语音，无法听写：请安装espeak-ng（如 sudo apt install espeak-ng）
-- status
1

== no espeak-ng: --speak warns once and the session goes on silently, every answer kept
-- run
quillbee review --speak
-- when: no espeak-ng
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- input
<blank>
<blank>
apple
cot
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：apple 苹果（记住后回车）
(2/2) 新词：cat 猫（记住后回车）
(新词) 苹果
正确！2天后再复习
(新词) 猫
答错了，正确答案：cat，稍后再问
(再问) 猫
本次复习：回答2次，2个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- stderr
没有找到英语语音，单词不会读出来：请安装espeak-ng（如 sudo apt install espeak-ng）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>1<tab>cot

== ce --speak: the right word heard after each answer, right or wrong, and not when the session ends
-- run
quillbee review --speak
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- input
<blank>
<blank>
apple
cot
0
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：apple 苹果（记住后回车）
(2/2) 新词：cat 猫（记住后回车）
(新词) 苹果
正确！2天后再复习
(新词) 猫
答错了，正确答案：cat，稍后再问
(再问) 猫
本次复习：回答2次，2个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- spoken
apple
cat
apple
cat
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ce<tab>1<tab>cot

== ec --speak: the word heard when it is shown, asked again too
-- run
quillbee review --direction ec --speak
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- input
<blank>
3
<blank>
1
<blank>
3
-- stdout
复习（看英文想中文）：到期0个，新词2个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/2) apple
中文：苹果
2天后再复习
(2/2) cat
中文：猫
稍后再问
(再问) cat
中文：猫
1天后再复习
本次复习：回答3次，2个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- spoken
apple
cat
cat
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ec<tab>3
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ec<tab>1
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>ec<tab>3

== an engine that fails, or one that hangs, never stops the dictation: each answer kept
-- run
quillbee review --direction listen
-- when: espeak-ng fails
-- when: espeak-ng hangs
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- input
<blank>
<blank>
<blank>
apple
cat
-- stdout
复习（听读音写英文）：到期0个，新词2个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/2) 新词：apple 苹果（记住后回车）
(2/2) 新词：cat 猫（记住后回车）
(新词) 请听读音
再听一遍（再直接回车算不会）
正确！apple 苹果，2天后再复习
(新词) 请听读音
正确！cat 猫，2天后再复习
本次复习：回答2次，2个单词中2个第一次就答对
下次复习：2026-01-03 04:00（2天后）
-- spoken
apple
cat
apple
apple
cat
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>cat<tab>猫<tab>listen<tab>3

== dictation as ce: 0 answers a word that is 0; another word typed, one sharing the meaning too, is named and kept, with no meaning hint
-- run
quillbee review --direction listen
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
0 零
big 大
large 大
affect 影响
effect 效果
-- input
<blank>
<blank>
<blank>
<blank>
0
large
large
affect
<blank>
big
affect
0
-- stdout
复习（听读音写英文）：到期0个，新词5个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/5) 新词：0 零（记住后回车）
(2/5) 新词：big 大（记住后回车）
(3/5) 新词：large 大（记住后回车）
(4/5) 新词：affect 影响（记住后回车）
(新词) 请听读音
正确！0 零，2天后再复习
(新词) 请听读音
答错了，你写的是 large（大），正确答案：big 大，稍后再问
(新词) 请听读音
正确！large 大，2天后再复习
(新词) 请听读音
正确！affect 影响，2天后再复习
(5/5) 新词：effect 效果（记住后回车）
(再问) 请听读音
正确！big 大，1天后再复习
(新词) 请听读音
答错了，你写的是 affect（影响），正确答案：effect 效果，稍后再问
(再问) 请听读音
本次复习：回答6次，5个单词中3个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- spoken
0
big
large
affect
0
big
big
large
affect
effect
big
effect
effect
effect
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>0<tab>零<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>big<tab>大<tab>listen<tab>1<tab>large
2026-01-01T08:00:00Z<tab>large<tab>大<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>affect<tab>影响<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>big<tab>大<tab>listen<tab>3
2026-01-01T08:00:00Z<tab>effect<tab>效果<tab>listen<tab>1<tab>affect

== dictation on the learner's day and under --max: Beijing's 04:30 offers the words due that day, the most overdue first, and --max is kept
-- run
quillbee review --direction listen --max 1
-- when: espeak-ng speaks
-- env
TZ=Asia/Shanghai
QUILLBEE_NOW=2026-01-04T20:30:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- file word.history utf-8 lf
2026-01-01T08:00:00Z	apple	苹果	listen	3
2026-01-01T09:00:00Z	cat	猫	listen	3
2026-01-01T08:00:00Z	cat	猫	ce	3
-- input
cat
-- stdout
复习（听读音写英文）：到期2个（这次复习其中1个），新词0个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/1) 请听读音
答错了，你写的是 cat（猫），正确答案：apple 苹果，稍后再问
(再问) 请听读音
本次复习：回答1次，1个单词中0个第一次就答对
还有1个单词已到期，随时可以继续
-- spoken
apple
apple
apple
-- file word.history appended utf-8
2026-01-04T20:30:00Z<tab>apple<tab>苹果<tab>listen<tab>1<tab>cat
-- file word.settings after
@settings header
max=1

== an engine that plays no sound (no sound card): dictation says so once and why, and stops before anything is asked or written
-- run
quillbee review --direction listen
-- when: espeak-ng plays no sound
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- file word.history utf-8 lf
2025-12-30T08:00:00Z	cat	猫	listen	3
-- input
cat
apple
-- stdout
复习（听读音写英文）：到期1个，新词1个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/2) 请听读音
-- stderr
听不到单词的读音，无法听写：语音程序运行了，但没有放出声音，可能没有声卡或音频设备（它说：ALSA lib confmisc.c:855:(parse_card) cannot find card '0'）
-- status
1
-- spoken
cat

== an engine that plays no sound under --speak: said once, and the session goes on silently, every answer kept
-- run
quillbee review --speak
-- when: espeak-ng plays no sound
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
cat 猫
-- input
<blank>
<blank>
apple
cot
cat
-- stdout
复习（看中文写英文）：到期0个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 新词：apple 苹果（记住后回车）
(2/2) 新词：cat 猫（记住后回车）
(新词) 苹果
正确！2天后再复习
(新词) 猫
答错了，正确答案：cat，稍后再问
(再问) 猫
正确！1天后再复习
本次复习：回答3次，2个单词中1个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- stderr
听不到单词的读音，单词不会读出来：语音程序运行了，但没有放出声音，可能没有声卡或音频设备（它说：ALSA lib confmisc.c:855:(parse_card) cannot find card '0'）
-- spoken
apple
-- file word.history appended utf-8
2026-01-01T08:00:00Z	apple	苹果	ce	3
2026-01-01T08:00:00Z	cat	猫	ce	1	cot
2026-01-01T08:00:00Z	cat	猫	ce	3

== --voice and --rate: the accent and pace words are spoken in, kept in word.settings; a word missed by ear is heard again with its answer
-- run
quillbee review --voice en-gb --rate 120 --new 0
quillbee review --direction listen --new 1
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
apple 苹果
-- input
<blank>
aple
apple
-- stdout
复习（听读音写英文）：到期0个，新词1个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/1) 新词：apple 苹果（记住后回车）
(新词) 请听读音
差一点：漏了第3个字母“p”，正确拼写：apple 苹果，1天后再复习
本次复习：回答1次，1个单词中0个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- spoken
-v en-gb -s 120 -b 1 -- apple
-v en-gb -s 120 -b 1 -- apple
-v en-gb -s 120 -b 1 -- apple
-- file word.history appended utf-8
2026-01-01T08:00:00Z	apple	苹果	listen	2	aple
-- file word.settings after
@settings header
new=1
voice=en-gb
rate=120

== a word typed for another that sounds the same (the engine's phonemes are equal) is told with its meaning and asked again, ungraded; one that sounds different is a confusion
-- run
quillbee review --direction listen
-- when: espeak-ng speaks
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
-- file word.list
0.0.1
principal 校长
principle 原则
affect 影响
effect 效果
-- file word.history utf-8 lf
2025-12-30T08:00:00Z	principal	校长	listen	3
2025-12-30T08:00:00Z	principle	原则	listen	3
2025-12-30T08:00:00Z	affect	影响	listen	3
-- input
principle
principal
principal
principle
effect
0
-- stdout
复习（听读音写英文）：到期3个，新词1个
听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束
(1/4) 请听读音
你写的 principle（原则）读音相同，请写另一个单词
正确！principal 校长，11天后再复习
(2/4) 请听读音
你写的 principal（校长）读音相同，请写另一个单词
正确！principle 原则，11天后再复习
(3/4) 请听读音
答错了，你写的是 effect（效果），正确答案：affect 影响，稍后再问
(4/4) 新词：effect 效果（记住后回车）
本次复习：回答3次，3个单词中2个第一次就答对
下次复习：2026-01-02 04:00（1天后）
-- spoken
principal
principle
affect
affect
effect
-- file word.history appended utf-8
2026-01-01T08:00:00Z	principal	校长	listen	3
2026-01-01T08:00:00Z	principle	原则	listen	3
2026-01-01T08:00:00Z	affect	影响	listen	1	effect
