# The main menu: any entry but 1 to 4 clears the screen and leaves.

== any entry but 1 to 4 leaves
-- file word.list
0.0.1
-- each input
5
0
-1
q
4294967297
-- stdout
@start
@loaded
@menu
<clear> (no-eol)

== blank lines are skipped and the end of input leaves
-- file word.list
0.0.1
-- input
<blank>
<blank>
-- stdout
@start
@loaded
@menu
<clear> (no-eol)

== both quizzes report an empty table above the menu
-- file word.list
0.0.1
-- input
1
2
5
-- stdout
@start
@loaded
@menu
<clear>正在进行 报英文听写中文操作
!!!
由于判断存在偏差，请自行判断是否正确
若正确请输入1，错误输入0，返回请输入任意其他字符
<clear>单词表无数据
已返回选择窗口
@menu
<clear>正在进行 报中文听写英文操作
!!!
请直接输入英文
退出请输入0
<clear>单词表无数据
已返回选择窗口
@menu
<clear> (no-eol)
