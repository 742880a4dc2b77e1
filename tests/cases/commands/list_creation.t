# A word list that cannot be made: the command says so and leaves nothing behind
# (the dialogue's own refusal is in dialogue/startup.t).

== an import without word.list whose folder takes no new file says the list could not be made
-- when: folder refuses new files
-- file words.csv utf-8 lf
apple,苹果
-- run
quillbee import words.csv
-- stderr
无法新建word.list文件
-- status
1
