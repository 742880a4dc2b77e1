// Reading and writing the times of word.history and QUILLBEE_NOW, and the
// calendar arithmetic under them.
#include "review/clock.h"

#include <optional>

#include "gtest/gtest.h"

namespace {

// Each text must parse to its seconds and format back to itself; the cases cover the epoch, a leap
// day, the 2000 leap year, one second before 1970 and the last second of 9999.
TEST(ClockTest, ReadsAndWritesTimes) {
  const struct {
    const char* text;
    Seconds seconds;
  } kCases[] = {
      {"1970-01-01T00:00:00Z", 0},          {"2026-01-01T00:00:00Z", 1767225600},
      {"2024-02-29T23:59:59Z", 1709251199}, {"2000-03-01T12:34:56Z", 951914096},
      {"1969-12-31T23:59:59Z", -1},         {"9999-12-31T23:59:59Z", 253402300799},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(parse_utc_time(c.text), c.seconds) << c.text;
    EXPECT_EQ(format_utc_time(c.seconds), c.text);
  }
}

// Writing only: seconds are dropped from the readable form, 253402300800 is 10000-01-01 so two
// days and 23:59 later give 10000-01-03, and -86400 is the whole day before 1970.
TEST(ClockTest, WritesAnyYear) {
  const struct {
    Seconds seconds;
    const char* iso;
    const char* readable;
  } kCases[] = {
      {1767225600 + 8 * 3600 + 59, "2026-01-01T08:00:59Z", "2026-01-01 08:00"},
      {253402300799, "9999-12-31T23:59:59Z", "9999-12-31 23:59"},
      {253402300800 + 2 * 86400 + 23 * 3600 + 59 * 60, "10000-01-03T23:59:00Z",
       "10000-01-03 23:59"},
      {-86400, "1969-12-31T00:00:00Z", "1969-12-31 00:00"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(format_utc_time(c.seconds), c.iso);
    EXPECT_EQ(readable_clock(c.seconds), c.readable);
  }
  // Five-digit years are written but never read back: the history holds
  // answer times, which are never past 9999.
  EXPECT_FALSE(parse_utc_time("10000-01-03T23:59:00Z").has_value());
}

// Each is a wrong length, a wrong separator, a field out of range, a day past its month's end or a
// sign.
TEST(ClockTest, RefusesAnythingElse) {
  for (const char* text :
       {"", "2026-01-01", "2026-01-01T00:00:00", "2026-01-01T00:00:00+00:00",
        "2026-01-01 00:00:00Z", "2026-13-01T00:00:00Z", "2026-00-01T00:00:00Z",
        "2025-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-01-01T24:00:00Z",
        "2026-01-01T00:60:00Z", "2026-01-01T00:00:60Z", "2026-01-01T00:00:00z",
        "+026-01-01T00:00:00Z", "2026-01-01T00:00:00Z ", "2026-1-01T00:00:00Z"}) {
    EXPECT_FALSE(parse_utc_time(text).has_value()) << text;
  }
}

TEST(ClockTest, StartOfDay) {
  EXPECT_EQ(start_of_utc_day(1767225600 + 86399), 1767225600);
  EXPECT_EQ(start_of_utc_day(1767225600), 1767225600);
  // A negative time floors to the day before 1970, not to 0.
  EXPECT_EQ(start_of_utc_day(-1), -86400);
}

}  // namespace
