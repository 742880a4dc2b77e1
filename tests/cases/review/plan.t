# `quillbee plan`: new words a day to learn every word not yet answered by a
# date, the last days kept for review, and week by week the reviews and
# minutes a day that pace brings, simulated with FSRS-6 (the figures are the
# simulation's, fixed: the same plan every run). Under 100 answers the grade
# frequencies and 8 seconds an answer are a general learner's.

== 300 new words in the 30 days before the last 14; --apply keeps the pace in word.settings
-- run
quillbee plan --until 2026-03-31 --apply
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-300>
-- stdout
计划：到2026-03-31还有44天，最后14天只复习；还有300个新词要学，每天学10个
回答还不到100次，按一般学习者估计（每次回答约8秒）：
  第1周（02-15起）：新词10个，复习10个，约3分钟/天
  第2周（02-22起）：新词10个，复习19个，约4分钟/天
  第3周（03-01起）：新词10个，复习26个，约6分钟/天
  第4周（03-08起）：新词10个，复习29个，约6分钟/天
  第5周（03-15起）：新词3个，复习27个，约4分钟/天
  第6周（03-22起）：新词0个，复习17个，约3分钟/天
  第7周（03-29起）：新词0个，复习12个，约2分钟/天
已把每天的新词数设为10（word.settings）
-- file word.settings after
@settings header
new=10

== a pace past 300 words a day is said plainly, with the date that could be kept and the review days it was found for; nothing applied
-- run
quillbee plan --until 2026-02-17 --review-days 0 --apply
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-700>
-- stdout
到2026-02-17学完700个新词，每天新词加复习要超过300个，很难坚持
最早可以定在2026-02-20：quillbee plan --until 2026-02-20 --review-days 0

== a date within the days kept for review leaves no day for new words
-- run
quillbee plan --until=2026-02-25
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-300>
-- stdout
到2026-02-25不够留出最后14天只复习，没有学新词的日子
最早可以定在2026-03-02：quillbee plan --until 2026-03-02

== usage errors: no date, not a date, not after today
-- each run
quillbee plan
quillbee plan --until 2026-13-01
quillbee plan --until 2026-02-15
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-3>
-- each stderr
quillbee: plan缺少--until 日期；运行“quillbee --help”查看用法
quillbee: 选项“--until”的值应是日期，如2027-06-13：2026-13-01；运行“quillbee --help”查看用法
quillbee: --until的日期应在今天之后；运行“quillbee --help”查看用法
-- status
2

== a date past ten years ahead is refused at once
-- each run
quillbee plan --until 2036-02-14
quillbee plan --until 9999-12-31
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-3>
-- each stderr
quillbee: --until的日期应在十年之内；运行“quillbee --help”查看用法
quillbee: --until的日期应在十年之内；运行“quillbee --help”查看用法
-- status
2

== review days of ten years leave no date to offer
-- run
quillbee plan --until 2036-02-13 --review-days 3650
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-3>
-- stdout
到2036-02-13不够留出最后3650天只复习，没有学新词的日子
十年内都没有能坚持的进度

== review days past ten years are not simulated: no date to offer, at once
-- run
quillbee plan --until 2026-03-01 --review-days 2147483647
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-3>
-- stdout
到2026-03-01不够留出最后2147483647天只复习，没有学新词的日子
十年内都没有能坚持的进度

== --apply that cannot write word.settings says so and fails; the plan is still shown
-- when: word.settings is immutable
-- run
quillbee plan --until 2026-03-31 --apply
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-300>
-- file word.settings
new=5
-- stdout
计划：到2026-03-31还有44天，最后14天只复习；还有300个新词要学，每天学10个
回答还不到100次，按一般学习者估计（每次回答约8秒）：
  第1周（02-15起）：新词10个，复习10个，约3分钟/天
  第2周（02-22起）：新词10个，复习19个，约4分钟/天
  第3周（03-01起）：新词10个，复习26个，约6分钟/天
  第4周（03-08起）：新词10个，复习29个，约6分钟/天
  第5周（03-15起）：新词3个，复习27个，约4分钟/天
  第6周（03-22起）：新词0个，复习17个，约3分钟/天
  第7周（03-29起）：新词0个，复习12个，约2分钟/天
-- stderr
无法写入word.settings（没有权限），每天的新词数没有改
-- status
1

== a pace whose reviews pile up past the session's maximum of 200 a day is not offered: words would be left unreviewed on the day
-- run
quillbee plan --until 2026-03-30 --review-days 0
-- env
QUILLBEE_NOW=2026-02-15T12:00:00Z
TZ=Asia/Shanghai
-- file word.list
0.0.1
<records 1-3000>
-- stdout
到2026-03-30学完3000个新词，每天最多复习200个，到那天还有复习不完的单词
最早可以定在2026-04-24：quillbee plan --until 2026-04-24 --review-days 0
