// The days a learner studied: the streak (learner's days in a row with at
// least one answer, in any direction) and the calendar of the last 20 weeks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "review/learner_day.h"

// Answers on each learner's day that has any.
using AnswersPerDay = std::map<Day, int>;

struct Streaks {
  // Days in a row up to today; a streak that reached yesterday still counts
  // until today ends without an answer.
  int current = 0;
  int longest = 0;
};

Streaks streaks_of(const AnswersPerDay& answers, Day today);

inline constexpr int kCalendarWeeks = 20;

// Whether the calendar's cells are coloured (a terminal) or plain characters.
enum class CalendarStyle { kPlain, kColour };

// The calendar's lines, without line breaks: month labels over the weeks,
// then a row for each weekday, 一 (Monday) to 日, a cell a day, the last
// column the week of today; days after today are blank. A cell shows the
// day's answers: '.' none, '+' under 10, '*' under 30, '#' more; in colour
// the same characters in darker greens the more there were. Only ASCII and
// the characters 一 to 日 and 月, which every Chinese console shows alike.
std::vector<std::string> calendar_lines(const AnswersPerDay& answers, Day today,
                                        CalendarStyle style);

// "YYYY-MM-DD" for a day.
std::string day_date(Day day);
