// The stats' last lines: the streak, and the calendar of study days.
#include "review/stats_report.h"

// The streak line comes first, then a legend line and the rows calendar_lines draws for style. The
// legend's thresholds here are only text; the marks themselves come from calendar_lines.
void show_study_days_text(Screen& screen, const StatsFigures& figures, Day today,
                          CalendarStyle style) {
  screen.say("连续学习");
  screen.say_number(figures.streaks.current);
  screen.say("天，最长");
  screen.say_number(figures.streaks.longest);
  screen.say("天");
  screen.line_end();
  screen.say("近");
  screen.say_number(kCalendarWeeks);
  screen.say("周（每格一天：. 没有复习  + 1-9次  * 10-29次  # 30次以上）：");
  screen.line_end();
  for (const std::string& line : calendar_lines(figures.answers_per_day, today, style)) {
    screen.say(line);
    screen.line_end();
  }
}
