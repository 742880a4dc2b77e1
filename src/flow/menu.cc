// The main menu: one pass shows the choices, reads one and runs its command.
#include "console/console.h"
#include "console/program_version.h"
#include "flow/flow.h"
#include "quizzes/quizzes.h"
#include "word_list/word_list.h"

int cho() {
  say("请选择您要进行的操作");
  line_end();
  say("1.报英文听写中文   2.报中文听写英文");
  line_end();
  say("3.查看单词表       4.添加单词");
  line_end();
  say("请直接输入操作的序号\n退出程序请直接输入任意其他字符");
  line_end();
  say("软件版本为：");
  say(kProgramVersion);
  line_end();

  // Anything but a plain number, end of input included, leaves the program.
  const NumberEntry choice = read_number();
  clear_screen();
  if (choice.status != NumberEntry::kNumber) return 1;
  switch (choice.value) {
    case 1:
      return etc();
    case 2:
      return cte();
    case 3:
      return lis();
    case 4:
      return add();
    default:
      return 1;
  }
}
