# Lines many cases show, written once: a line "@name" in a case stands for the
# lines of the block of that name. The dialogue's greeting, list and menu; a
# list and history several stats cases read; the first line of word.settings;
# the command line's help.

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

== learner list
-- lines
0.0.1
apple 苹果
banana 香蕉
cat 猫
dog 狗
! 感叹号

== learner history
-- lines
2026-01-20T00:00:00Z	apple	苹果	ce	1	appel
2026-02-10T00:00:00Z	apple	苹果	ce	1	aple
2026-02-12T00:00:00Z	cat	猫	ce	1	dog
2026-02-13T00:00:00Z	banana	香蕉	ec	1
2026-02-14T00:00:00Z	cat	猫	ce	3
2026-02-15T01:00:00Z	dog	狗	ce	3

== known header
-- lines
# quillbee中认识的单词，不再复习：每行一个单词和它的中文意思；复习时输入!添加，quillbee known --remove 单词 删除

== settings header
-- lines
# quillbee review的设置：给review加上--retention、--new、--max、--voice或--rate时更新，review和stats都按这里的设置

== help
-- lines
用法：quillbee [命令 [选项...]]
背英语单词的控制台程序，单词表是当前文件夹中的word.list。
不带参数运行时进入菜单：报英文听写中文、报中文听写英文、查看单词表、添加单词。
<blank>
命令：
  review [选项]           按间隔重复（FSRS-6）复习：先复习到期的单词（过期最久的在前），
                          再学新单词（按单词表顺序；ce和listen先显示新单词，
                          问过几个别的单词后再考）；输入0或输入结束即停止，
                          进度记在word.list旁边的word.history中；
                          一天从当地时间4:00开始
    --direction 方向      ce：看中文写英文（默认）；ec：看英文想中文，回车看中文后自评
                          1忘记 2困难 3记得 4容易；listen：听读音写英文，回车再听一遍
    --speak               ce回答后、ec显示时读出英文（Linux上需要espeak-ng）
    --voice 口音          读音用en-gb（英式）或en-us（美式，默认）
    --rate N              每分钟读多少个单词，80 <= N <= 450（默认150）
    --retention R         期望的记忆保持率，0.7 <= R <= 0.99（默认0.9）
    --new N               每天最多学习的新单词数，N >= 0（默认20）
    --max N               每次最多复习的到期单词数，N >= 0（默认200）
                          这五项会记在word.settings中，以后的review和stats照此进行
    --mistakes            只复习错题本中的单词（近14天答错的，最近错的在前）
                          复习时输入!（或！）表示认识这个单词，以后不再问
  stats [选项]            学习统计：单词数、新单词、现在到期、今后7天每天到期、
                          30天内的复习次数和记住的比例、最难的10个单词、
                          最常混淆的10对单词
    --direction 方向      统计哪个方向：ce、ec或listen（默认ce）
    --retention R         这次按哪个期望的记忆保持率计算到期，0.7~0.99
                          （默认按word.settings，没有时为0.9）
    --json                以JSON格式输出
                          统计最后显示连续学习天数和近20周的学习日历
  mistakes [--days N] [--json]
                          错题本：近N天（默认14）答错的单词、次数、上次写成的和混淆的单词
  today [--json]          一行显示今天到期的单词数、今天的新词数和连续学习天数
  known [--remove 单词]   列出标记为认识的单词（word.known），或把一个放回复习
  plan --until 日期 [--review-days N] [--apply]
                          到某日（如2027-06-13）学完单词表的计划：每天几个新词，
                          按你的答题记录模拟每周每天的复习数和分钟数；最后N天
                          （默认14）只复习；--apply把新词数记入word.settings
  import 文件 [--dry-run] 把文件中的单词加入word.list：CSV或TSV文件（电子表格、
                          闪卡软件的导出，可含HTML）、每行一个单词的词汇表
                          （如“1. abandon v. 放弃，抛弃”）或另一系统的word.list，
                          UTF-8或GBK逐行判断；序号、标签列、标题和页码略去，音标和
                          例句存入word.notes，短语的词之间存为全角空格，中文意思中的
                          空白去掉；同一单词的词义合并，已有的单词跳过，无法导入的行
                          按原因汇总行号；没有word.list时新建
    --dry-run             列出将添加的每一对单词（与存入word.list的一样），
                          不改动word.list
    --book 书 [--first N] 不读文件，把内置词汇书（zk gk cet4 cet6 ky toefl ielts gre
                          或中考 高考 四级 六级 考研 托福 雅思 GRE）中尚未加入的
                          单词按词频从高到低加入，--first N只加前N个
                          （只有英文的行或单列文件的英文单词，中文意思取自内置词典）
  lookup 单词... [--add]  查词：音标、各词性的中文意思、所属词汇书、变形的原形、
                          是否已在word.list中及下次复习时间；查不到时列出相近拼写
    --add                 把查到的单词（变形取原形）连同简短的中文意思加入word.list
  books                   列出内置词汇书的单词数和已在word.list中的单词数
  export [--csv]          把单词表以UTF-8的TSV格式输出到标准输出
    --csv                 改为CSV格式（RFC 4180）
    --phonetics           加一列内置词典中的音标（IPA）
  list [--search 文字]    以表格显示单词表（终端上用$PAGER或less -R分页）
    --search 文字         只显示英文（不分大小写）或中文意思含有这些文字的单词
  remove 单词...          从word.list删除这些单词（短语用空格分开）
  edit 单词 [选项]        修改一个单词：--meaning 新的中文意思，--english 新的英文
  dedupe [--dry-run]      把英文相同（不分大小写）的单词合并为一个，意思用“；”连接；
                          --dry-run只显示将合并哪些
                          remove、edit和dedupe改写整个word.list，
                          改动前的内容保存在word.list.bak中
<blank>
选项：
  -h, --help              显示本帮助并退出
  --version               显示版本并退出
<blank>
选项的值可以写成“--选项 值”或“--选项=值”。
<blank>
环境变量：
  QUILLBEE_NOW            review和stats使用的当前时间（ISO 8601 UTC，
                          如2026-01-01T00:00:00Z），不设置时使用系统时间
  PAGER                   list在终端上使用的分页程序（默认less -R）
  QUILLBEE_DICTIONARY     词典文件（默认在程序旁边或../share/quillbee中）
  TZ                      review和stats使用的时区（Linux和macOS；
                          Windows使用系统的时区）
<blank>
退出状态：0 成功；1 word.list无法使用、无法写入，或import有被拒绝的行；
2 命令行用法错误，或import的文件无法读取。
