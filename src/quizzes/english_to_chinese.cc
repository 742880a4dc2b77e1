// The English-to-Chinese quiz: the program cannot judge a Chinese answer, so
// it reveals the meaning and the learner grades themself.
#include "console/console.h"
#include "quizzes/empty_table_report.h"
#include "quizzes/quizzes.h"
#include "word_store/word_table.h"

int etc() {
  say("正在进行 报英文听写中文操作");
  line_end();
  say("!!!\n");
  say("由于判断存在偏差，请自行判断是否正确");
  line_end();
  say("若正确请输入1，错误输入0，返回请输入任意其他字符");
  line_end();
  if (k == 0) {
    report_empty_table();
    return 0;
  }

  int question = 0;
  while (true) {
    const word& asked = wlist[draw_slot()];
    ++question;
    say(" 第");
    say_number(question);
    say("题");
    say("英文为");
    say(asked.english);
    line_end();
    // The go-ahead: learners often type their Chinese answer here, which is
    // fine; the meaning is shown either way and the grade is read fresh.
    read_number_and_recover();
    say("      中文为");
    say(asked.chinese);
    line_end();
    const NumberEntry grade = read_number_and_recover();
    if (grade.status == NumberEntry::kNumber && grade.value == 1) {
      say("恭喜你答对了");
      line_end();
    } else if (grade.status == NumberEntry::kNumber && grade.value == 0) {
      say("很可惜答错了");
      line_end();
    } else {
      clear_screen();
      return 0;
    }
  }
}
