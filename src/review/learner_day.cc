// Days are found from the local offset at each moment, so a day that
// daylight saving makes 23 or 25 hours long is still one day.
#include "review/learner_day.h"

namespace {

Seconds floor_div(Seconds a, Seconds b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Local offsets lie within a day of UTC (-12 to +14 hours), so the start of a
// day lies within this of 04:00 on its date read as UTC.
constexpr Seconds kSearchReach = 16 * 3600;

}  // namespace

Day LearnerDays::day_by_clock(Seconds time) const {
  return floor_div(time + offset_at_(time) - kDayStartsAt, kDaySeconds);
}

Seconds LearnerDays::start_of(Day day) const {
  const Seconds wall = day * kDaySeconds + kDayStartsAt;
  // The usual case: the offset at the start is the offset near it.
  const Seconds guess = wall - offset_at_(wall - offset_at_(wall));
  if (day_by_clock(guess) >= day && day_by_clock(guess - 1) < day) return guess;
  // A skipped or repeated hour near 04:00: the first moment the clock says
  // the day has come.
  Seconds before = wall - kSearchReach;  // still the day before
  Seconds after = wall + kSearchReach;   // already the day
  while (after - before > 1) {
    const Seconds middle = before + (after - before) / 2;
    (day_by_clock(middle) >= day ? after : before) = middle;
  }
  return after;
}

Day LearnerDays::day_of(Seconds time) {
  if (time >= cached_start_ && time < cached_end_) return cached_day_;
  const Day day = day_by_clock(time);
  const Seconds start = start_of(day);
  const Seconds end = start_of(day + 1);
  // A clock turned back across 04:00 can give a moment a day it does not lie
  // in; such a day is not kept.
  if (time >= start && time < end) {
    cached_day_ = day;
    cached_start_ = start;
    cached_end_ = end;
  }
  return day;
}

std::string LearnerDays::readable(Seconds time) const {
  return readable_clock(time + offset_at_(time));
}
