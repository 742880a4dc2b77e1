# Menu choice 2: the Chinese is shown, the typed English word is graded.
# A one-word list makes every draw the same word.

== right, wrong by letter case, and 0 to go back
-- file word.list
0.0.1
apple 苹果
-- input
2
apple
Apple
0
5
-- stdout
@start
@loaded
@menu
<clear>正在进行 报中文听写英文操作
!!!
请直接输入英文
退出请输入0
第1题 中文为 苹果
恭喜你答对了
第2题 中文为 苹果
很可惜答错了
正确的答案为 apple
第3题 中文为 苹果
<clear> (no-eol)
@menu
<clear> (no-eol)

== a line of several words answers several questions, and 0 always goes back
-- file word.list
0.0.1
0 零
-- input
2
零 0 3
0
-- stdout
@start
@loaded
@menu
<clear>正在进行 报中文听写英文操作
!!!
请直接输入英文
退出请输入0
第1题 中文为 零
很可惜答错了
正确的答案为 0
第2题 中文为 零
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   零   0
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== the end of input goes back and then leaves
-- file word.list
0.0.1
apple 苹果
-- input
2
apple
-- stdout
@start
@loaded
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

== an answer longer than any word is simply wrong
-- file word.list
0.0.1
apple 苹果 (no-eol)
-- input
2
<1048577×x>
0
5
-- stdout
@start
@loaded
@menu
<clear>正在进行 报中文听写英文操作
!!!
请直接输入英文
退出请输入0
第1题 中文为 苹果
很可惜答错了
正确的答案为 apple
第2题 中文为 苹果
<clear> (no-eol)
@menu
<clear> (no-eol)
