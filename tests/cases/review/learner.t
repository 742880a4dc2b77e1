# The learner's own commands: the mistakes notebook (mistakes, review
# --mistakes), words marked as known (! at a prompt, word.known, known) and
# the one line for today. The history (blocks.t) at 2026-02-15T12:00:00Z,
# 20:00 in Beijing: apple was missed in January (too long ago) and on the
# 10th, typed "aple"; cat on the 12th, typed as the word dog; banana on the
# 13th in ec; cat and dog were right since.

== the mistakes of the last 14 days, the most recent first, with what was typed and the word confused
-- run
quillbee mistakes
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- stdout
错题本（近14天，最近错的在前）：3个单词
  banana 香蕉  错1次
  cat 猫  错1次，上次写成 dog，与 dog 狗 混淆
  apple 苹果  错1次，上次写成 aple

== the same as JSON
-- run
quillbee mistakes --json
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- stdout utf-8
{"days":14,"mistakes":[{"english":"banana","chinese":"香蕉","misses":1,"last":"2026-02-13T00:00:00Z","typed":null,"confused":null},{"english":"cat","chinese":"猫","misses":1,"last":"2026-02-12T00:00:00Z","typed":"dog","confused":{"english":"dog","chinese":"狗"}},{"english":"apple","chinese":"苹果","misses":1,"last":"2026-02-10T00:00:00Z","typed":"aple","confused":null}]}

== --days counts learner's days back from today's; misses are counted and the last typed shown
-- run
quillbee mistakes --days=40
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- stdout
错题本（近40天，最近错的在前）：3个单词
  banana 香蕉  错1次
  cat 猫  错1次，上次写成 dog，与 dog 狗 混淆
  apple 苹果  错2次，上次写成 aple

== the 13th, 08:00 in Beijing, is within the last 3 days; the 12th is not
-- run
quillbee mistakes --days 3
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- stdout
错题本（近3天，最近错的在前）：1个单词
  banana 香蕉  错1次

== no mistakes
-- run
quillbee mistakes
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
@learner list
-- stdout
近14天没有答错的单词

== --days must be a whole number above 0
-- run
quillbee mistakes --days 0
-- file word.list
@learner list
-- stderr
quillbee: 选项“--days”的值应是大于0的整数：0；运行“quillbee --help”查看用法
-- status
2

== --days that is no whole number, or negative, or too large, is refused with the same words as 0
-- each run
quillbee mistakes --days -3
quillbee mistakes --days 1.5
quillbee mistakes --days 99999999999
-- file word.list
@learner list
-- each stderr
quillbee: 选项“--days”的值应是大于0的整数：-3；运行“quillbee --help”查看用法
quillbee: 选项“--days”的值应是大于0的整数：1.5；运行“quillbee --help”查看用法
quillbee: 选项“--days”的值应是大于0的整数：99999999999；运行“quillbee --help”查看用法
-- status
2

== review --mistakes asks just those words in that order, in the direction asked; ! marks one known, ungraded
-- run
quillbee review --mistakes --direction ec
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- input
x
2
!
-- stdout
复习（看英文想中文）：错题3个
回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束
(1/3) banana
中文：香蕉
2天后再复习
(2/3) cat
已标记为认识，以后不再复习：cat
(3/3) apple
本次复习：回答1次，1个单词中0个第一次就答对
下次复习：2026-02-17 04:00（2天后）
-- file word.history appended utf-8
2026-02-15T12:00:00Z<tab>banana<tab>香蕉<tab>ec<tab>2
-- file word.known after utf-8
@known header
cat 猫

== ! and ！ mark words known, at a question or when a new word is shown, nothing written to the history; a word that is ! is answered by it
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- input
!
！
<blank>
x
!
-- stdout
复习（看中文写英文）：到期1个，新词2个
输入英文后回车，不会可以直接回车，输入0结束
(1/3) 苹果
已标记为认识，以后不再复习：apple
(2/3) 新词：banana 香蕉（记住后回车）
已标记为认识，以后不再复习：banana
(3/3) 新词：! 感叹号（记住后回车）
(新词) 感叹号
答错了，正确答案：!，稍后再问
(再问) 感叹号
正确！1天后再复习
本次复习：回答2次，1个单词中0个第一次就答对
下次复习：2026-02-16 04:00（1天后）
-- file word.history appended utf-8
2026-02-15T12:00:00Z<tab>!<tab>感叹号<tab>ce<tab>1<tab>x
2026-02-15T12:00:00Z<tab>!<tab>感叹号<tab>ce<tab>3
-- file word.known after utf-8
@known header
apple 苹果
banana 香蕉

== a word marked known that was to be asked again is not
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
0.0.1
apple 苹果
-- input
<blank>
x
!
-- stdout
复习（看中文写英文）：到期0个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/1) 新词：apple 苹果（记住后回车）
(新词) 苹果
答错了，正确答案：apple，稍后再问
(再问) 苹果
已标记为认识，以后不再复习：apple
本次复习：回答1次，1个单词中0个第一次就答对
还没有复习过的单词
-- file word.history after utf-8
2026-02-15T12:00:00Z<tab>apple<tab>苹果<tab>ce<tab>1<tab>x
-- file word.known after utf-8
@known header
apple 苹果

== known words, written by hand too, are asked in no direction and counted apart in stats
-- run
quillbee stats --direction listen
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- file word.known utf-8 lf
# by hand
apple
cat 猫
dog 狗 extra
-- stdout
统计（听读音写英文）
单词5个，新词3个，现在到期0个，已认识2个
未来7天到期：
  第1天     0
  第2天     0
  第3天     0
  第4天     0
  第5天     0
  第6天     0
  第7天     0
近30天没有复习
最常忘的单词：暂无
最常混淆的单词：暂无
连续学习4天，最长4天
近20周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：
     10月    11月    12月      1月     2月
一 . . . . . . . . . . . . . . . . . . . .
二 . . . . . . . . . . . . . . . . + . . +
三 . . . . . . . . . . . . . . . . . . . .
四 . . . . . . . . . . . . . . . . . . . +
五 . . . . . . . . . . . . . . . . . . . +
六 . . . . . . . . . . . . . . . . . . . +
日 . . . . . . . . . . . . . . . . . . . +
-- stderr
警告：word.known第4行无法识别，已忽略

== known lists the words; --remove puts one back, keeping the rest of the file
-- run
quillbee known --remove apple
quillbee known
-- file word.list
@learner list
-- file word.known utf-8 lf
# mine
apple 苹果
cat 猫
apple
-- stdout
认识的单词1个，不再复习：
  cat 猫
-- file word.known after utf-8
# mine
cat 猫

== known --remove says so
-- run
quillbee known --remove apple
-- file word.list
@learner list
-- stdout
已把apple放回复习
-- file word.known utf-8 lf
# mine
apple 苹果
-- file word.known after utf-8
# mine

== a word not among them
-- run
quillbee known --remove pear
-- file word.list
@learner list
-- file word.known utf-8 lf
apple 苹果
-- stderr
word.known中没有“pear”
-- status
1

== none yet
-- run
quillbee known
-- file word.list
@learner list
-- stdout
还没有标记为认识的单词（复习时输入!标记）

== today in one line: due, new words today of the day's limit, the streak
-- run
quillbee today
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- file word.settings
new=8
-- stdout
今天：到期1个，新词1/8，连续4天

== today as JSON
-- run
quillbee today --json
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
@learner list
-- file word.history utf-8 lf
@learner history
-- stdout utf-8
{"due":1,"new_today":1,"new_limit":20,"streak":4}

== nothing due, no history: still status 0
-- run
quillbee today
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
-- file word.list
@learner list
-- stdout
今天：到期0个，新词0/20，连续0天
