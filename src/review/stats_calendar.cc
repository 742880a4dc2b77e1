// The stats' last lines: the streak, and the calendar of study days.
#include "console/console.h"
#include "review/stats_report.h"

void show_study_days_text(const StatsFigures& figures, Day today, CalendarStyle style) {
  say("连续学习");
  say_number(figures.streaks.current);
  say("天，最长");
  say_number(figures.streaks.longest);
  say("天");
  line_end();
  say("近");
  say_number(kCalendarWeeks);
  say("周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：");
  line_end();
  for (const std::string& line : calendar_lines(figures.answers_per_day, today, style)) {
    say(line);
    line_end();
  }
}
