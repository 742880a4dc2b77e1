// Learner's days in zones made up for the test: whole offsets, daylight
// saving's skipped and repeated hours, and the odd zone that changes at 04:00.
#include "review/learner_day.h"

#include "gtest/gtest.h"
#include "review/test_zones.h"

namespace {

Seconds at(const char* iso) { return parse_utc_time(iso).value(); }
Day date(const char* iso_date) {
  return at((std::string(iso_date) + "T00:00:00Z").c_str()) / kDaySeconds;
}

// New York in 2026: EDT from 2026-03-08 07:00Z (02:00 EST) to 2026-11-01
// 06:00Z (02:00 EDT).
Seconds new_york(Seconds time) {
  return time >= at("2026-03-08T07:00:00Z") && time < at("2026-11-01T06:00:00Z") ? -4 * 3600
                                                                                 : -5 * 3600;
}

// A zone whose clock jumps from 04:00 to 05:00 on 2026-04-05 (UTC+0 to +1),
// and falls back from 05:00 to 04:00 on 2026-10-04 (+1 to UTC+0).
Seconds four_oclock_changes(Seconds time) {
  return time >= at("2026-04-05T04:00:00Z") && time < at("2026-10-04T04:00:00Z") ? 3600 : 0;
}

struct DayCase {
  const char* time;
  const char* day;
};

void expect_days(LearnerDays& days, std::initializer_list<DayCase> cases) {
  for (const DayCase& c : cases) EXPECT_EQ(days.day_of(at(c.time)), date(c.day)) << c.time;
}

TEST(LearnerDayTest, DaysStartAtFourInTheMorningLocalTime) {
  LearnerDays days(beijing);
  // 03:59:59 in Beijing is still the evening before.
  expect_days(days, {{"2026-01-01T19:59:59Z", "2026-01-01"},
                     {"2026-01-01T20:00:00Z", "2026-01-02"},
                     {"2026-01-01T15:59:59Z", "2026-01-01"},  // 23:59:59
                     {"2026-01-01T16:00:00Z", "2026-01-01"},  // midnight
                     {"2026-01-02T19:59:59Z", "2026-01-02"},
                     {"1969-12-31T19:00:00Z", "1969-12-31"}});
  EXPECT_EQ(days.start_of(date("2026-01-02")), at("2026-01-01T20:00:00Z"));
  EXPECT_EQ(days.readable(at("2026-01-01T20:00:00Z")), "2026-01-02 04:00");
}

TEST(LearnerDayTest, DaylightSavingMakesDaysShorterOrLonger) {
  LearnerDays days(new_york);
  EXPECT_EQ(days.start_of(date("2026-03-07")), at("2026-03-07T09:00:00Z"));  // 04:00 EST
  EXPECT_EQ(days.start_of(date("2026-03-08")), at("2026-03-08T08:00:00Z"));  // 04:00 EDT
  EXPECT_EQ(days.start_of(date("2026-10-31")), at("2026-10-31T08:00:00Z"));
  EXPECT_EQ(days.start_of(date("2026-11-01")), at("2026-11-01T09:00:00Z"));
  expect_days(days, {{"2026-03-08T07:59:59Z", "2026-03-07"},  // a 23-hour day
                     {"2026-03-08T08:00:00Z", "2026-03-08"},
                     {"2026-11-01T05:30:00Z", "2026-10-31"},  // 01:30 EDT
                     {"2026-11-01T06:30:00Z", "2026-10-31"},  // 01:30 EST, a 25-hour day
                     {"2026-11-01T08:59:59Z", "2026-10-31"},
                     {"2026-11-01T09:00:00Z", "2026-11-01"}});
  EXPECT_EQ(days.readable(at("2026-03-08T08:00:00Z")), "2026-03-08 04:00");
  EXPECT_EQ(days.readable(at("2026-01-01T08:00:00Z")), "2026-01-01 03:00");
}

TEST(LearnerDayTest, AClockThatChangesAtFourStillStartsEachDayOnce) {
  LearnerDays days(four_oclock_changes);
  // 04:00 never shows: the day starts when the clock jumps to 05:00.
  EXPECT_EQ(days.start_of(date("2026-04-05")), at("2026-04-05T04:00:00Z"));
  // 04:00 shows twice: the day starts at the first.
  EXPECT_EQ(days.start_of(date("2026-10-04")), at("2026-10-04T03:00:00Z"));
  expect_days(days, {{"2026-04-05T03:59:59Z", "2026-04-04"},
                     {"2026-04-05T04:00:00Z", "2026-04-05"},
                     {"2026-10-04T02:59:59Z", "2026-10-03"},
                     {"2026-10-04T03:00:00Z", "2026-10-04"},
                     {"2026-10-04T04:30:00Z", "2026-10-04"}});
}

TEST(LearnerDayTest, TheKeptDayNeverAnswersForAnother) {
  LearnerDays days(beijing);
  // Forwards, back, and far off, as a history out of order would ask.
  expect_days(days, {{"2026-01-05T12:00:00Z", "2026-01-05"},
                     {"2026-01-05T19:59:59Z", "2026-01-05"},
                     {"2026-01-05T20:00:00Z", "2026-01-06"},
                     {"2026-01-05T11:00:00Z", "2026-01-05"},
                     {"2026-01-04T20:00:00Z", "2026-01-05"},
                     {"2026-01-04T19:59:59Z", "2026-01-04"},
                     {"9999-12-31T12:00:00Z", "9999-12-31"}});
}

}  // namespace
