# Menu choice 1: the English is shown, the meaning revealed, the learner grades.
# A one-word list makes every draw the same word.

== grades 1 and 0 go on, a Chinese answer at the go-ahead still shows the meaning
-- file word.list
0.0.1
apple 苹果
-- input
1
2
1
我想是苹果
0
x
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
 第1题英文为apple
      中文为苹果
恭喜你答对了
 第2题英文为apple
      中文为苹果
很可惜答错了
 第3题英文为apple
      中文为苹果
<clear> (no-eol)
@menu
<clear> (no-eol)

== a grade that is no number goes back and the menu waits for a fresh entry
-- file word.list
0.0.1
apple 苹果
-- input
1
1
对 的
3
1
1
-1
5
-- stdout
@start
@loaded
@menu
<clear>正在进行 报英文听写中文操作
!!!
由于判断存在偏差，请自行判断是否正确
若正确请输入1，错误输入0，返回请输入任意其他字符
 第1题英文为apple
      中文为苹果
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果   apple
输入任意值返回
<clear> (no-eol)
@menu
<clear>正在进行 报英文听写中文操作
!!!
由于判断存在偏差，请自行判断是否正确
若正确请输入1，错误输入0，返回请输入任意其他字符
 第1题英文为apple
      中文为苹果
<clear> (no-eol)
@menu
<clear> (no-eol)

== a grade past the 32-bit range goes back and the menu waits for a fresh entry
-- file word.list
0.0.1
apple 苹果
-- input
1
1
99999999999 1
3
0
5
-- stdout
@start
@loaded
@menu
<clear>正在进行 报英文听写中文操作
!!!
由于判断存在偏差，请自行判断是否正确
若正确请输入1，错误输入0，返回请输入任意其他字符
 第1题英文为apple
      中文为苹果
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果   apple
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== the end of input at the go-ahead shows the meaning, goes back and leaves
-- file word.list
0.0.1
apple 苹果
-- input
1
-- stdout
@start
@loaded
@menu
<clear>正在进行 报英文听写中文操作
!!!
由于判断存在偏差，请自行判断是否正确
若正确请输入1，错误输入0，返回请输入任意其他字符
 第1题英文为apple
      中文为苹果
<clear> (no-eol)
@menu
<clear> (no-eol)
