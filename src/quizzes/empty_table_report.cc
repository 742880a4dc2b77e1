// The empty-table report shared by both quizzes.
#include "quizzes/empty_table_report.h"

#include "console/console.h"

void report_empty_table() {
  clear_screen();
  say("单词表无数据");
  line_end();
  say("已返回选择窗口");
  line_end();
}
