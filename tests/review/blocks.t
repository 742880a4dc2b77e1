# Lines shared by several review and stats cases: a line "@name" in a case
# stands for the lines of the block of that name.

== stats list
-- lines
0.0.1
apple 苹果
banana 香蕉
cat 猫
dog 狗
egg 蛋
q"uote 引号
back\slash 反斜杠
fish 鱼

== stats history
-- lines
2026-01-01T00:00:00Z	apple	苹果	ce	1
2026-01-01T00:00:00Z	apple	苹果	ce	1
2026-02-14T12:00:00Z	apple	苹果	ce	3
2026-02-10T00:00:00Z	banana	香蕉	ce	1
2026-02-10T00:00:00Z	banana	香蕉	ce	3
2026-02-15T12:00:00Z	cat	猫	ce	4
2026-02-15T12:00:00Z	dog	狗	ce	3
2026-02-01T00:00:00Z	q"uote	引号	ce	1
2026-02-01T00:00:00Z	back\slash	反斜杠	ce	1
2026-02-01T00:00:00Z	back\slash	反斜杠	ce	1
2026-02-01T00:00:00Z	egg	蛋	ec	1
2026-02-01T00:00:00Z	gone	没了	ce	1

== settings header
-- lines
# quillbee review的设置：给review加上--retention、--new或--max时更新，review和stats都按这里的设置
