// Times as the review commands and word.history write them: ISO 8601 UTC to
// the second, "2026-01-01T00:00:00Z".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Seconds since 1970-01-01T00:00:00Z.
using Seconds = std::int64_t;
constexpr Seconds kDaySeconds = 86400;

// Exactly "YYYY-MM-DDTHH:MM:SSZ", a real date and time; nullopt otherwise.
std::optional<Seconds> parse_utc_time(std::string_view text);
std::string format_utc_time(Seconds time);
// "2026-01-04 08:00", for the learner: a wall clock's reading, given as
// seconds since its 1970-01-01 00:00. Both give years past 9999 in full (due
// dates can lie that far ahead), though only the above can be read back.
std::string readable_clock(Seconds wall);

// The start of the UTC day that holds time.
Seconds start_of_utc_day(Seconds time);
