# The command line itself: help, version, and one line for every mistake.

== --help and -h print the usage on standard output
-- run
quillbee --help
-- stdout
@help
-- status
0

== -h is --help
-- run
quillbee -h
-- stdout
@help
-- status
0

== --help after import or export is the usage too, and touches nothing
-- file word.list
0.0.1
-- run
quillbee import --help
-- stdout
@help
-- status
0

== --version names the program and version on its first line
-- run
quillbee --version
-- stdout
quillbee 0.0.1
Copyright (c) 2026 Quillbee developers
本程序是自由软件，按MIT许可证发布。
-- status
0

== an unknown option is one line on standard error, status 2
-- run
quillbee --frobnicate
-- stderr
quillbee: 未知选项“--frobnicate”；运行“quillbee --help”查看用法
-- status
2

== an unknown command
-- run
quillbee learn
-- stderr
quillbee: 未知命令“learn”；运行“quillbee --help”查看用法
-- status
2

== an empty command
-- run
quillbee ''
-- stderr
quillbee: 未知命令“”；运行“quillbee --help”查看用法
-- status
2

== --version takes nothing after it
-- run
quillbee --version export
-- stderr
quillbee: “--version”后不接受参数“export”；运行“quillbee --help”查看用法
-- status
2

== import without a file
-- file word.list
0.0.1
-- run
quillbee import --dry-run
-- stderr
quillbee: import缺少要导入的文件；运行“quillbee --help”查看用法
-- status
2

== import takes one file
-- run
quillbee import a.csv b.csv
-- stderr
quillbee: import只接受一个文件，多余的参数“b.csv”；运行“quillbee --help”查看用法
-- status
2

== an unknown option of import, before or after the file
-- file words.csv utf-8 lf
apple,苹果
-- run
quillbee import words.csv --force
-- stderr
quillbee: 未知选项“--force”；运行“quillbee --help”查看用法
-- status
2

== --dry-run takes no value
-- file words.csv utf-8 lf
apple,苹果
-- run
quillbee import --dry-run=yes words.csv
-- stderr
quillbee: 选项“--dry-run”不带值；运行“quillbee --help”查看用法
-- status
2

== after -- a file name may start with a dash
-- file -words.csv utf-8 lf
apple,苹果
-- run
quillbee import --dry-run -- -words.csv
-- stdout
找不到word.list文件，导入时将新建
apple 苹果
试运行，word.list未改动：将添加1个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0

== export takes no file
-- file word.list
0.0.1
-- run
quillbee export words.tsv
-- stderr
quillbee: export不接受参数“words.tsv”；运行“quillbee --help”查看用法
-- status
2

== --csv takes no value
-- file word.list
0.0.1
-- run
quillbee export --csv=yes
-- stderr
quillbee: 选项“--csv”不带值；运行“quillbee --help”查看用法
-- status
2

== an unknown option of export
-- file word.list
0.0.1
-- run
quillbee export --tsv
-- stderr
quillbee: 未知选项“--tsv”；运行“quillbee --help”查看用法
-- status
2

== --help after review prints the usage, whatever else is given
-- run
quillbee review --direction xx --help
-- stdout
@help
-- status
0

== -h after stats prints the usage
-- run
quillbee stats --json -h
-- stdout
@help
-- status
0

== --help after export prints the usage, even after an unknown option
-- run
quillbee export --tsv --help
-- stdout
@help
-- status
0

== after -- a --help is no option: import takes it for the file
-- run
quillbee import -- --help
-- stderr
找不到文件“--help”
-- status
2

== -- ends the options of export
-- file word.list
0.0.1
<blank>
apple 苹果 (no-eol)
-- run
quillbee export --csv --
-- stdout utf-8 lf
English,Chinese<cr>
apple,苹果<cr>
-- status
0

== after -- export takes no argument, not even one that looks like an option
-- file word.list
0.0.1
-- run
quillbee export -- --csv
-- stderr
quillbee: export不接受参数“--csv”；运行“quillbee --help”查看用法
-- status
2

== review and stats take nothing after --
-- run
quillbee stats -- --json
-- stderr
quillbee: stats不接受参数“--json”；运行“quillbee --help”查看用法
-- status
2

== control characters in an unknown command are shown as ?
-- run
quillbee 'learn<x1b>[2J<x0d><x7f>'
-- stderr
quillbee: 未知命令“learn?[2J??”；运行“quillbee --help”查看用法
-- status
2

== control characters in an unknown option are shown as ?
-- run
quillbee import --x<x0a>y words.csv
-- stderr
quillbee: 未知选项“--x?y”；运行“quillbee --help”查看用法
-- status
2

== a usage that cannot be written fails
-- run
quillbee --help > /dev/full
-- stderr
无法写入标准输出
-- status
1
