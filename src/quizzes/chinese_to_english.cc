// The Chinese-to-English quiz: questions until the learner types 0.
#include <string>

#include "console/console.h"
#include "quizzes/empty_table_report.h"
#include "quizzes/quizzes.h"
#include "word_store/word_table.h"

int cte() {
  say("正在进行 报中文听写英文操作");
  line_end();
  say("!!!\n");
  say("请直接输入英文");
  line_end();
  say("退出请输入0");
  line_end();
  if (k == 0) {
    report_empty_table();
    return 0;
  }

  int question = 0;
  std::string answer;
  while (true) {
    const word& asked = wlist[draw_slot()];
    ++question;
    say("第");
    say_number(question);
    say("题");
    say(" 中文为 ");
    say(asked.chinese);
    line_end();
    // 0 is checked first, so it always ends the quiz; so does the end of input.
    // An answer too long to keep is simply wrong.
    const WordStatus typed = read_word(answer);
    if (typed == WordStatus::kEnded || (typed == WordStatus::kWord && answer == "0")) {
      clear_screen();
      return 0;
    }
    if (typed == WordStatus::kWord && answer == asked.english) {
      say("恭喜你答对了");
      line_end();
    } else {
      say("很可惜答错了");
      line_end();
      say("正确的答案为 ");
      say(asked.english);
      line_end();
    }
  }
}
