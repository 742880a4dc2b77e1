// The learner's day: a local calendar day that starts at 04:00 local time, so
// a session after midnight still belongs to the evening before. Schedules,
// the new words of a day and "N天后" all count these days.
#pragma once

#include <cstdint>
#include <string>

#include "review/clock.h"

// A learner's day, numbered by its local date: days since 1970-01-01.
using Day = std::int64_t;

// The local hour a learner's day starts at.
inline constexpr Seconds kDayStartsAt = 4 * 3600;

class LearnerDays {
 public:
  // offset_at gives the seconds to add to a UTC time for the local wall
  // clock at that moment: the system's zone from cli (cli/local_zone.h),
  // fixed zones in tests.
  using OffsetAt = Seconds (*)(Seconds time);
  explicit LearnerDays(OffsetAt offset_at) : offset_at_(offset_at) {}

  // The day that holds time. History is replayed in time order, so the last
  // day found is kept and most calls only compare.
  Day day_of(Seconds time);
  // The first moment of a day: 04:00 local time, or when the clock first
  // reaches it should daylight saving skip that hour.
  Seconds start_of(Day day) const;
  // "2026-01-04 08:00", the local wall clock at time.
  std::string readable(Seconds time) const;

 private:
  // The day by the local clock at time alone.
  Day day_by_clock(Seconds time) const;

  OffsetAt offset_at_;
  Day cached_day_ = 0;
  Seconds cached_start_ = 0;
  Seconds cached_end_ = 0;  // the cached day is [start, end); empty at first
};
