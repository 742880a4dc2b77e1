# quillbee export: the list as UTF-8 TSV or CSV, and back again with import.

== TSV with the header lines flashcard programs read
-- file word.list
0.0.1
<blank>
apple 苹果
book 书 (no-eol)
-- run
quillbee export
-- stdout utf-8 lf
#separator:tab
#columns:English<tab>Chinese
apple<tab>苹果
book<tab>书
-- status
0

== CSV has a header row and CR LF line breaks
-- file word.list
0.0.1
<blank>
apple 苹果
book 书 (no-eol)
-- run
quillbee export --csv
-- stdout utf-8 lf
English,Chinese<cr>
apple,苹果<cr>
book,书<cr>
-- status
0

== fields with quotes, commas or a leading # are quoted, so they read back whole
-- file word.list
0.0.1
<blank>
"hi" 你好
a,b 甲，乙,丙
#tag 标签
x#y 井号 (no-eol)
-- run
quillbee export --csv
-- stdout utf-8 lf
English,Chinese<cr>
"""hi""",你好<cr>
"a,b","甲，乙,丙"<cr>
"#tag",标签<cr>
x#y,井号<cr>
-- status
0

== TSV quotes the same way, commas aside
-- file word.list
0.0.1
<blank>
"hi" 你好
a,b 甲，乙,丙
#tag 标签 (no-eol)
-- run
quillbee export
-- stdout utf-8 lf
#separator:tab
#columns:English<tab>Chinese
"""hi"""<tab>你好
a,b<tab>甲，乙,丙
"#tag"<tab>标签
-- status
0

== an empty list gives the headers alone
-- file word.list
0.0.1
-- run
quillbee export
-- stdout utf-8 lf
#separator:tab
#columns:English<tab>Chinese
-- status
0

== without word.list there is nothing to export
-- run
quillbee export
-- stderr
找不到word.list文件（单词表）
-- status
1

== a damaged list is not exported
-- file word.list
0.0.2
-- run
quillbee export --csv
-- stderr
word.list版本不匹配，单词表版本：0.0.2
-- status
1

== exported as TSV and imported into no list, the list comes back byte for byte; a phrase keeps its ideographic space
-- file word.list
0.0.1
<blank>
apple 苹果
hi "你好"
give　up 放弃
a.m. 甲，乙,丙
T-shirt #恤衫
CPU CPU
book 书 (no-eol)
-- run
quillbee export > words.tsv
mv word.list before.list
quillbee import words.tsv
-- stdout
已新建word.list文件
已添加7个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
hi "你好"
give　up 放弃
a.m. 甲，乙,丙
T-shirt #恤衫
CPU CPU
book 书 (no-eol)

== exported as CSV and imported into no list, the list comes back byte for byte; a phrase keeps its ideographic space
-- file word.list
0.0.1
<blank>
apple 苹果
hi "你好"
give　up 放弃
a.m. 甲，乙,丙
T-shirt #恤衫
CPU CPU
book 书 (no-eol)
-- run
quillbee export --csv > words.csv
mv word.list before.list
quillbee import words.csv
-- stdout
已新建word.list文件
已添加7个单词，跳过0个（单词表中已有或文件中重复），拒绝0行
-- status
0
-- file word.list after
0.0.1
<blank>
apple 苹果
hi "你好"
give　up 放弃
a.m. 甲，乙,丙
T-shirt #恤衫
CPU CPU
book 书 (no-eol)

== a last word without its meaning is left out, and said so
-- file word.list
0.0.1
<blank>
apple 苹果
pen (no-eol)
-- run
quillbee export
-- stdout utf-8 lf
#separator:tab
#columns:English<tab>Chinese
apple<tab>苹果
-- stderr
单词“pen”没有中文意思，未导出
-- status
0

== a list that cannot be written out fails the export
-- file word.list
0.0.1
<blank>
apple 苹果 (no-eol)
-- run
quillbee export --csv > /dev/full
-- stderr
无法写入标准输出
-- status
1

== a damaged version line is shown with its control characters as "?"
-- file word.list
<x1b>]0;OWNED<x07><x1b>[2J 1
apple 苹果
-- run
quillbee export
-- stderr
word.list版本不匹配，单词表版本：?]0;OWNED??[2J
-- status
1

== a last word without its meaning is named with its control characters as "?"
-- file word.list
0.0.1
<blank>
apple 苹果
pen<x1b>[2J<x7f> (no-eol)
-- run
quillbee export
-- stdout utf-8 lf
#separator:tab
#columns:English<tab>Chinese
apple<tab>苹果
-- stderr
单词“pen?[2J?”没有中文意思，未导出
