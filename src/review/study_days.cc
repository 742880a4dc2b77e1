// The streak and the calendar, worked out from the answers per day alone.
#include "review/study_days.h"

#include <algorithm>
#include <array>

namespace {

// 0 for Monday: 1970-01-01, day 0, was a Thursday.
int weekday(Day day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

int month_of(Day day) { return std::stoi(day_date(day).substr(5, 2)); }

char cell_character(int answers) {
  if (answers == 0) return '.';
  if (answers < 10) return '+';
  if (answers < 30) return '*';
  return '#';
}

// Greens from light to dark, one for each character above.
constexpr std::array<const char*, 4> kCellColours = {"\x1b[90m", "\x1b[32m", "\x1b[92m",
                                                     "\x1b[1;92m"};

}  // namespace

std::string day_date(Day day) {
  // Days to a civil date (proleptic Gregorian), after Howard Hinnant.
  const Day shifted = day + 719468;
  const Day era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const Day of_era = shifted - era * 146097;
  const Day year_of_era = (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
  const Day day_of_year = of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const Day month_index = (5 * day_of_year + 2) / 153;
  const int day_of_month = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
  const int month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
  const Day year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(year), month,
                day_of_month);
  return text;
}

Streaks streaks_of(const AnswersPerDay& answers, Day today) {
  Streaks streaks;
  int run = 0;
  Day previous = 0;
  for (const auto& [day, count] : answers) {
    if (day > today || count == 0) continue;
    run = run > 0 && day == previous + 1 ? run + 1 : 1;
    previous = day;
    streaks.longest = std::max(streaks.longest, run);
  }
  if (run > 0 && previous >= today - 1) streaks.current = run;
  return streaks;
}

std::vector<std::string> calendar_lines(const AnswersPerDay& answers, Day today,
                                        CalendarStyle style) {
  const Day first = today - weekday(today) - 7 * (kCalendarWeeks - 1);
  // Each week takes two columns after the row labels' three.
  std::string labels = "   ";
  std::size_t used = 3;  // columns the labels take so far
  for (int week = 0; week < kCalendarWeeks; ++week) {
    const Day monday = first + 7 * week;
    // A week is labelled with its Monday's month when that month began in
    // it, or the calendar did and the next month does not begin at once; a
    // space is kept after the label before it.
    const bool begins = month_of(monday) != month_of(monday - 7);
    if (week > 0 ? !begins : month_of(monday + 7) != month_of(monday)) continue;
    const std::size_t column = 3 + 2 * static_cast<std::size_t>(week);
    if (week > 0 && column < used + 1) continue;
    const std::string number = std::to_string(month_of(monday));
    labels.append(column - used, ' ');
    labels += number + "月";
    // 月 takes two columns on a console.
    used = column + number.size() + 2;
  }
  std::vector<std::string> lines;
  lines.push_back(labels);
  static const std::array<const char*, 7> kRowNames = {"一", "二", "三", "四", "五", "六", "日"};
  for (int row = 0; row < 7; ++row) {
    std::string line = kRowNames[static_cast<std::size_t>(row)];
    for (int week = 0; week < kCalendarWeeks; ++week) {
      const Day day = first + 7 * week + row;
      if (day > today) break;
      const auto found = answers.find(day);
      const int count = found == answers.end() ? 0 : found->second;
      const char cell = cell_character(count);
      line += ' ';
      if (style == CalendarStyle::kColour) {
        const int level = count == 0 ? 0 : count < 10 ? 1 : count < 30 ? 2 : 3;
        line += kCellColours[static_cast<std::size_t>(level)];
        line += cell;
        line += "\x1b[0m";
      } else {
        line += cell;
      }
    }
    lines.push_back(line);
  }
  return lines;
}
