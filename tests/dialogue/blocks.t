# Lines that almost every dialogue shows, written once. A screen line "@name"
# stands for the lines of the block of that name.

== start
-- lines
<title>欢迎使用Quillbee！
!!!!!!!!!
当前版本为：0.0.1

== loaded
-- lines
检测到匹配的word.list文件
单词表读取大成功！

== menu
-- lines
请选择您要进行的操作
1.报英文听写中文   2.报中文听写英文
3.查看单词表       4.添加单词
请直接输入操作的序号
退出程序请直接输入任意其他字符
软件版本为：0.0.1
