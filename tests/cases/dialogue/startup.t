# Start-up: finding, creating or rejecting word.list.

== a missing list is created on request, then the menu runs
-- input
1
5
-- stdout
<title>欢迎使用Quillbee！
!!!!!!!!!
当前版本为：0.0.1
找不到word.list文件（单词表）
是否新建word.list文件？(按1确认，其他字符退出)
创建文件大成功！
请选择您要进行的操作
1.报英文听写中文   2.报中文听写英文
3.查看单词表       4.添加单词
请直接输入操作的序号
退出程序请直接输入任意其他字符
软件版本为：0.0.1
<clear> (no-eol)
-- file word.list after
0.0.1

== declining creation ends at once and creates nothing
-- each input
2
n
-- stdout
@start
找不到word.list文件（单词表）
是否新建word.list文件？(按1确认，其他字符退出)

== no input at all at the creation question
-- stdout
@start
找不到word.list文件（单词表）
是否新建word.list文件？(按1确认，其他字符退出)

== creation that fails is reported and nothing is left behind
-- when: folder refuses new files
-- input
1
-- stdout
@start
找不到word.list文件（单词表）
是否新建word.list文件？(按1确认，其他字符退出)
创建文件失败！

== a list that exists but cannot be read is never offered for re-creation
-- when: word.list is unreadable
-- file word.list
0.0.1
apple 苹果 (no-eol)
-- input
1
-- stdout
@start
word.list文件存在但无法读取，已停止程序

== another version stops the program after one more word
-- file word.list
0.0.2
apple 苹果
-- input


ok
5
-- stdout
@start
word.list版本不匹配
为防止出现兼容性问题已停止程序
单词表版本：0.0.2 (no-eol)

== an empty list is a mismatch with an empty version
-- file word.list
 (no-eol)
-- input
x
-- stdout
@start
word.list版本不匹配
为防止出现兼容性问题已停止程序
单词表版本： (no-eol)

== a blank list is a mismatch with an empty version, also at end of input
-- file word.list
<blank>
   <tab>
-- stdout
@start
word.list版本不匹配
为防止出现兼容性问题已停止程序
单词表版本： (no-eol)

== the version must be the first token, whole
-- file word.list
apple 0.0.1 苹果 (no-eol)
-- input
x
-- stdout
@start
word.list版本不匹配
为防止出现兼容性问题已停止程序
单词表版本：apple (no-eol)

== a byte order mark makes the version differ
-- file word.list
<bom>0.0.1
-- input
x
-- stdout
@start
word.list版本不匹配
为防止出现兼容性问题已停止程序
单词表版本：<bom>0.0.1 (no-eol)

== a list with a version and no records loads nothing
-- file word.list
0.0.1
-- input
3
0
5
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== records in any layout load in file order, a cut-off last one with no meaning
-- file word.list
0.0.1 apple
苹果


book	书 cat (no-eol)
-- input
3
0
5
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
1   苹果   apple
2   书   book
3      cat
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== a list from Windows with CRLF line breaks loads the same
-- file word.list
0.0.1<cr>
<cr>
apple 苹果<cr>
book 书<cr>
-- input
3
0
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
1   苹果   apple
2   书   book
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== a list with LF line breaks loads the same on every platform
-- file word.list lf
0.0.1
<blank>
apple 苹果
book 书 (no-eol)
-- input
3
0
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
1   苹果   apple
2   书   book
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== a Ctrl+Z byte is part of a word, not the end of the list, on every platform
-- file word.list
0.0.1
apple 苹果<ctrl-z>
book 书 (no-eol)
-- input
4
猫 cat
0
3
0
5
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加大成功！
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果<ctrl-z>   apple
2   书   book
3   猫   cat
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
apple 苹果<ctrl-z>
book 书
cat 猫 (no-eol)
