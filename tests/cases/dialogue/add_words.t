# Menu choice 4: words are appended to word.list as they are typed.

== words typed on one line or two are added, listed at once, and 0 3 opens the list
-- file word.list
0.0.1
-- input
4
苹果 apple
书
<blank>
book
0 3
0
5
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加大成功！
添加大成功！
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果   apple
2   书   book
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
<blank>
apple 苹果
book 书 (no-eol)

== three words on a line start the next entry; 0 as the English word is a word
-- file word.list
0.0.1
apple 苹果 (no-eol)
-- input
4
猫 cat 狗
dog
零 0
0 x
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加大成功！
添加大成功！
添加大成功！
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
apple 苹果
cat 猫
dog 狗
0 零 (no-eol)

== words added right after creating the list are kept, and asked at once
-- input
1
4
苹果 apple
0
2
apple
0
-- stdout
@start
找不到word.list文件（单词表）
是否新建word.list文件？(按1确认，其他字符退出)
创建文件大成功！
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加大成功！
<clear> (no-eol)
@menu
<clear>正在进行 报中文听写英文操作
!!!
请直接输入英文
退出请输入0
第1题 中文为 苹果
恭喜你答对了
第2题 中文为 苹果
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
<blank>
apple 苹果 (no-eol)

== the end of input in the middle of an entry keeps the words already added
-- file word.list
0.0.1
-- input
4
苹果 apple
香蕉
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加大成功！
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
<blank>
apple 苹果 (no-eol)

== a list that cannot be appended to: no word is reported added or taken
-- when: word.list is immutable
-- file word.list
0.0.1
-- input
4
苹果 apple
0
3
0
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加失败！无法写入word.list文件，该单词未保存
<clear> (no-eol)
@menu
<clear>序号   中文    英文
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== a write cut short by a full disk is undone and reported; smaller words still fit
-- when: file size limit 25
-- file word.list
0.0.1
apple 苹果 (no-eol)
-- input
4
书 book
b a
0
3
0
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
添加失败！无法写入word.list文件，该单词未保存
添加大成功！
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果   apple
2   b   a
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
apple 苹果
a b (no-eol)

== a list ending in a word without its meaning takes no new word until it is mended
-- file word.list
0.0.1
apple 苹果
book (no-eol)
-- input
4
书 novel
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
word.list的最后一个单词“book”没有中文意思，请先修正word.list文件，该单词未添加
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果   apple
2      book
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== a word longer than a list can hold is refused, the rest of the entry too
-- file word.list
0.0.1
-- input
4
<1048577×x> apple
长 <1048577×x>
书 book
0
5
-- stdout
@start
@loaded
@menu
<clear>请输入单词的中文，英文，中间用空格隔开
返回请输入0
单词过长（最多1048576字节），该单词未添加
单词过长（最多1048576字节），该单词未添加
添加大成功！
<clear> (no-eol)
@menu
<clear> (no-eol)
-- file word.list after
0.0.1
<blank>
book 书 (no-eol)
