// The streak and the calendar's layout, from answers per day alone.
#include "review/study_days.h"

#include "gtest/gtest.h"
#include "text/encoding.h"

namespace {

// The calendar is in the program's own encoding (GBK on Windows); the
// expected lines here are written in UTF-8.
std::string own(const char* utf8) { return utf8_to_list_text(utf8).value_or("?"); }

constexpr Day kSunday = 20499;  // 2026-02-15

TEST(StudyDaysTest, DatesOfDays) {
  EXPECT_EQ(day_date(0), "1970-01-01");
  EXPECT_EQ(day_date(-1), "1969-12-31");
  EXPECT_EQ(day_date(kSunday), "2026-02-15");
  EXPECT_EQ(day_date(20513), "2026-03-01");
  EXPECT_EQ(day_date(11016), "2000-02-29");
}

TEST(StudyDaysTest, Streaks) {
  struct Case {
    const char* what;
    AnswersPerDay answers;
    int current;
    int longest;
  };
  const Day t = kSunday;
  const Case cases[] = {
      {"no answers", {}, 0, 0},
      {"today alone", {{t, 1}}, 1, 1},
      {"up to yesterday still counts today", {{t - 2, 3}, {t - 1, 1}}, 2, 2},
      {"a day missed before yesterday ends it", {{t - 3, 1}, {t - 2, 1}}, 0, 2},
      {"a gap splits runs; the longest is kept",
       {{t - 9, 1}, {t - 8, 1}, {t - 7, 1}, {t - 1, 5}, {t, 2}},
       2,
       3},
      {"days after today are not counted", {{t, 1}, {t + 1, 1}, {t + 2, 1}}, 1, 1},
      {"a day with no answers is no study day", {{t - 1, 1}, {t, 0}}, 1, 1},
  };
  for (const Case& c : cases) {
    const Streaks streaks = streaks_of(c.answers, t);
    EXPECT_EQ(streaks.current, c.current) << c.what;
    EXPECT_EQ(streaks.longest, c.longest) << c.what;
  }
}

TEST(StudyDaysTest, CalendarLayout) {
  // 2026-02-15 is a Sunday: the last column is the week 2026-02-09 to 15,
  // the first starts on Monday 2025-09-29.
  const AnswersPerDay answers = {{kSunday, 45},
                                 {kSunday - 6, 9},
                                 {kSunday - 5, 10},
                                 {kSunday - 7 * 19 - 6, 1},    // 2025-09-29, the first cell
                                 {kSunday - 7 * 20 - 6, 99}};  // before the calendar
  const std::vector<std::string> lines = calendar_lines(answers, kSunday, CalendarStyle::kPlain);
  ASSERT_EQ(lines.size(), 8u);
  // September's label would leave October's no room: October starts in the
  // second week.
  EXPECT_EQ(lines[0], own("     10月    11月    12月      1月     2月"));
  EXPECT_EQ(lines[1], own("一 + . . . . . . . . . . . . . . . . . . +"));
  EXPECT_EQ(lines[2], own("二 . . . . . . . . . . . . . . . . . . . *"));
  EXPECT_EQ(lines[7], own("日 . . . . . . . . . . . . . . . . . . . #"));
}

TEST(StudyDaysTest, CalendarEndsToday) {
  // A Wednesday: Thursday to Sunday of its week are left blank.
  const Day wednesday = kSunday - 4;
  const std::vector<std::string> lines =
      calendar_lines({{wednesday, 1}}, wednesday, CalendarStyle::kPlain);
  EXPECT_EQ(lines[3], own("三 . . . . . . . . . . . . . . . . . . . +"));
  EXPECT_EQ(lines[4], own("四 . . . . . . . . . . . . . . . . . . ."));
}

TEST(StudyDaysTest, ColourWrapsEachCell) {
  const std::vector<std::string> lines =
      calendar_lines({{kSunday, 1}}, kSunday, CalendarStyle::kColour);
  const std::string& sunday = lines[7];
  EXPECT_EQ(sunday.substr(sunday.size() - 11), " \x1b[32m+\x1b[0m");
  EXPECT_EQ(sunday.find('#'), std::string::npos);
}

}  // namespace
