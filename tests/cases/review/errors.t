# What stops review and stats: a wrong command line (one line, status 2), an
# invalid QUILLBEE_NOW (the same), a word list that cannot be used (its one
# line, status 1), a word.history that cannot be read, output that is lost.

== an unknown option
-- each run
quillbee review --verbose
quillbee review --verbose=1
quillbee stats --verbose
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
quillbee: 未知选项“--verbose”；运行“quillbee --help”查看用法
-- status
2

== options of the other command are unknown
-- each run
quillbee stats --new 5
quillbee review --json
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 未知选项“--new”；运行“quillbee --help”查看用法
quillbee: 未知选项“--json”；运行“quillbee --help”查看用法
-- status
2

== a stray argument
-- each run
quillbee review extra
quillbee review --new 3 extra
quillbee stats --json extra
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
quillbee: 多余的参数“extra”；运行“quillbee --help”查看用法
-- status
2

== a missing value
-- each run
quillbee review --direction
quillbee stats --json --direction
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
quillbee: 选项“--direction”缺少值；运行“quillbee --help”查看用法
-- status
2

== a bad voice or rate
-- each run
quillbee review --direction listen --voice en
quillbee review --voice=EN-GB
quillbee review --rate 79
quillbee review --rate=451
quillbee review --direction listen --rate 1.5
quillbee stats --voice en-gb
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--voice”的值只能是en-gb（英式发音）或en-us（美式发音）：en；运行“quillbee --help”查看用法
quillbee: 选项“--voice”的值只能是en-gb（英式发音）或en-us（美式发音）：EN-GB；运行“quillbee --help”查看用法
quillbee: 选项“--rate”的值应是80到450之间的整数（每分钟读多少个单词）：79；运行“quillbee --help”查看用法
quillbee: 选项“--rate”的值应是80到450之间的整数（每分钟读多少个单词）：451；运行“quillbee --help”查看用法
quillbee: 选项“--rate”的值应是80到450之间的整数（每分钟读多少个单词）：1.5；运行“quillbee --help”查看用法
quillbee: 未知选项“--voice”；运行“quillbee --help”查看用法
-- status
2

== a bad direction
-- each run
quillbee review --direction xx
quillbee review --direction=EC
quillbee stats --direction both
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：xx；运行“quillbee --help”查看用法
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：EC；运行“quillbee --help”查看用法
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：both；运行“quillbee --help”查看用法
-- status
2

== a retention outside (0, 1)
-- each run
quillbee review --retention 1
quillbee review --retention=0
quillbee review --retention nan
quillbee review --retention 1e-1
quillbee review --retention=0.5.1
quillbee stats --retention=.
quillbee stats --retention 1.5
quillbee stats --retention=-0.5
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：1；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：0；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：nan；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：1e-1；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：0.5.1；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：.；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：1.5；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：-0.5；运行“quillbee --help”查看用法
-- status
2

== a retention between 0 and 1 that no schedule can use
-- each run
quillbee review --retention 0.00001
quillbee review --retention=0.5
quillbee stats --retention 0.995
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--retention”的值应在0.7和0.99之间（如0.9）：0.00001；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应在0.7和0.99之间（如0.9）：0.5；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应在0.7和0.99之间（如0.9）：0.995；运行“quillbee --help”查看用法
-- status
2

== a retention written below 1 or above 0 but too close to tell apart
-- each run
quillbee review --retention 0.99999999999999999999
quillbee stats --retention=.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--retention”的值应小于1（这个值太接近1，计算时等于1）：0.99999999999999999999；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应大于0（这个值太接近0，计算时等于0）：.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001；运行“quillbee --help”查看用法
-- status
2

== control characters in a value are shown as "?"
-- each run
quillbee review --direction=c<tab>e
quillbee stats --retention 0.<ctrl-z>
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：c?e；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：0.?；运行“quillbee --help”查看用法
-- status
2

== a bad number of new words
-- each run
quillbee review --new -1
quillbee review --new=3x
quillbee review --new 99999999999
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--new”的值应是不小于0的整数：-1；运行“quillbee --help”查看用法
quillbee: 选项“--new”的值应是不小于0的整数：3x；运行“quillbee --help”查看用法
quillbee: 选项“--new”的值应是不小于0的整数：99999999999；运行“quillbee --help”查看用法
-- status
2

== a flag given a value
-- run
quillbee stats --json=yes
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
quillbee: 选项“--json”不带值；运行“quillbee --help”查看用法
-- status
2

== an invalid QUILLBEE_NOW
-- each run
quillbee review
quillbee stats --json
-- env
QUILLBEE_NOW=2026-02-30T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
quillbee: 环境变量QUILLBEE_NOW不是有效的UTC时间（格式如2026-01-01T00:00:00Z）；运行“quillbee --help”查看用法
-- status
2

== no word list
-- each run
quillbee review
quillbee stats
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- stderr
找不到word.list文件（单词表）
-- status
1

== a word list of another version
-- each run
quillbee review --direction ec
quillbee stats --json
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.2
apple 苹果
-- stderr
word.list版本不匹配，单词表版本：0.0.2
-- status
1

== a word.history that cannot be read
-- when: word.history is a folder
-- each run
quillbee review
quillbee stats
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
word.history文件存在但无法读取
-- status
1

== an answer that cannot be written ends the session, nothing of it kept
-- when: word.history is immutable
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
banana 香蕉
-- file word.history utf-8 lf
2025-12-01T00:00:00Z	apple	苹果	ce	3
-- input
apple
banana
-- stdout
复习（看中文写英文）：到期1个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 苹果
本次复习：回答0次，0个单词中0个第一次就答对
还有1个单词已到期，随时可以继续
-- stderr
无法写入word.history（没有权限），这次回答没有保存
-- status
1

== stats whose output is lost fail
-- each run
quillbee stats > /dev/full
quillbee stats --json > /dev/full
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- stderr
无法输出结果（标准输出写入失败）
-- status
1

== a review whose output is lost fails, its answers kept
-- run
quillbee review > /dev/full
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
0.0.1
apple 苹果
-- input
<blank>
apple
-- stderr
无法输出结果（标准输出写入失败）
-- status
1
-- file word.history appended utf-8
2026-01-01T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== a read-only word.list: review never writes it, so answers are still kept
-- when: word.list is read-only
-- run
quillbee review
-- env
QUILLBEE_NOW=2026-01-01T08:00:00Z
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
下次复习：2026-01-03 04:00（2天后）
-- file word.history appended utf-8
2026-01-01T08:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3

== a damaged version line is shown with its control characters as "?"
-- each run
quillbee review
quillbee stats
-- env
QUILLBEE_NOW=2026-01-01T00:00:00Z
-- file word.list
<x1b>]0;OWNED<x07><x1b>[2J 1
apple 苹果
-- stderr
word.list版本不匹配，单词表版本：?]0;OWNED??[2J
-- status
1
