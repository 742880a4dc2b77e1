# What stops review and stats: a wrong command line (one line, status 2), an
# invalid QUILLBEE_NOW (the same), a word list that cannot be used (its one
# line, status 1), a word.history that cannot be read, output that is lost.

== an unknown option
-- each command
review --verbose
review --verbose=1
stats --verbose
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
quillbee: 未知选项“--verbose”；运行“quillbee --help”查看用法
-- status
2

== options of the other command are unknown
-- each command
stats --new 5
review --json
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 未知选项“--new”；运行“quillbee --help”查看用法
quillbee: 未知选项“--json”；运行“quillbee --help”查看用法
-- status
2

== a stray argument
-- each command
review extra
review --new 3 extra
stats --json extra
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
quillbee: 多余的参数“extra”；运行“quillbee --help”查看用法
-- status
2

== a missing value
-- each command
review --direction
stats --json --direction
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
quillbee: 选项“--direction”缺少值；运行“quillbee --help”查看用法
-- status
2

== a bad direction
-- each command
review --direction xx
review --direction=EC
stats --direction both
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：xx；运行“quillbee --help”查看用法
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：EC；运行“quillbee --help”查看用法
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：both；运行“quillbee --help”查看用法
-- status
2

== a retention outside (0, 1)
-- each command
review --retention 1
review --retention=0
review --retention nan
review --retention 1e-1
review --retention=0.5.1
stats --retention=.
stats --retention 1.5
stats --retention=-0.5
-- now
2026-01-01T00:00:00Z
-- word.list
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

== a retention written below 1 or above 0 but too close to tell apart
-- each command
review --retention 0.99999999999999999999
stats --retention=.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--retention”的值应小于1（这个值太接近1，计算时等于1）：0.99999999999999999999；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应大于0（这个值太接近0，计算时等于0）：.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001；运行“quillbee --help”查看用法
-- status
2

== control characters in a value are shown as "?"
-- each command
review --direction=c<tab>e
stats --retention 0.<ctrl-z>
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--direction”的值只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）：c?e；运行“quillbee --help”查看用法
quillbee: 选项“--retention”的值应是0和1之间的小数（如0.9）：0.?；运行“quillbee --help”查看用法
-- status
2

== a bad number of new words
-- each command
review --new -1
review --new=3x
review --new 99999999999
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- each stderr
quillbee: 选项“--new”的值应是不小于0的整数：-1；运行“quillbee --help”查看用法
quillbee: 选项“--new”的值应是不小于0的整数：3x；运行“quillbee --help”查看用法
quillbee: 选项“--new”的值应是不小于0的整数：99999999999；运行“quillbee --help”查看用法
-- status
2

== a flag given a value
-- command
stats --json=yes
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
quillbee: 选项“--json”不带值；运行“quillbee --help”查看用法
-- status
2

== an invalid QUILLBEE_NOW
-- each command
review
stats --json
-- now
2026-02-30T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
quillbee: 环境变量QUILLBEE_NOW不是有效的UTC时间（格式如2026-01-01T00:00:00Z）；运行“quillbee --help”查看用法
-- status
2

== no word list
-- each command
review
stats
-- now
2026-01-01T00:00:00Z
-- stderr
找不到word.list文件（单词表）
-- status
1

== a word list of another version
-- each command
review --direction ec
stats --json
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.2
apple 苹果
-- stderr
word.list版本不匹配，单词表版本：0.0.2
-- status
1

== a word.history that cannot be read
-- when: history is a folder
-- each command
review
stats
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
word.history文件存在但无法读取
-- status
1

== an answer that cannot be written ends the session, nothing of it kept
-- when: history is immutable
-- command
review
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
banana 香蕉
-- word.history
2025-12-01T00:00:00Z	apple	苹果	ce	3
-- input
apple
banana
-- screen
复习（看中文写英文）：到期1个，新词1个
输入英文后回车，不会可以直接回车，输入0结束
(1/2) 苹果
本次复习：回答0次，0个单词中0个第一次就答对
还有1个单词已到期，随时可以继续
-- stderr
无法写入word.history，这次回答没有保存
-- status
1

== stats whose output is lost fail
-- when: stdout is full
-- each command
stats
stats --json
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- stderr
无法输出结果（标准输出写入失败）
-- status
1

== a review whose output is lost fails, its answers kept
-- when: stdout is full
-- command
review
-- now
2026-01-01T00:00:00Z
-- word.list
0.0.1
apple 苹果
-- input
apple
-- stderr
无法输出结果（标准输出写入失败）
-- status
1
-- word.history appended
2026-01-01T00:00:00Z<tab>apple<tab>苹果<tab>ce<tab>3
