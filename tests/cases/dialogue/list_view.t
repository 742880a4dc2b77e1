# Menu choice 3: every entry with its number.

== blank lines do not end the prompt; any number goes back
-- file word.list
0.0.1
apple 苹果
apple 苹果
-- input
3
<blank>
<blank>
7
5
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
1   苹果   apple
2   苹果   apple
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== what follows a number stays for the menu: 2x goes back and then leaves
-- file word.list
0.0.1
apple 苹果
-- input
3
2x
3
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
1   苹果   apple
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)

== an entry that is no number goes back and the menu waits for a fresh entry
-- file word.list
0.0.1
apple 苹果
-- input
3
好的 好的
3
0
-- stdout
@start
@loaded
@menu
<clear>序号   中文    英文
1   苹果   apple
输入任意值返回
<clear> (no-eol)
@menu
<clear>序号   中文    英文
1   苹果   apple
输入任意值返回
<clear> (no-eol)
@menu
<clear> (no-eol)
