// The local offset from the system's time zone settings. The C library's
// localtime is not used: it reads TZ in a form of its own, which a variable
// meant for other programs would turn into a wrong zone.
#include <windows.h>

#include <algorithm>

#include "cli/local_zone.h"

namespace {

// 100-nanosecond ticks between 1601-01-01 and 1970-01-01.
constexpr long long kEpochTicks = 116444736000000000LL;
constexpr long long kTicksPerSecond = 10000000LL;
// SYSTEMTIME holds the years 1601 to 30827.
constexpr Seconds kFirst = -11644473600LL;
constexpr Seconds kLast = 910692730085LL;

FILETIME file_time(Seconds time) {
  const long long ticks = time * kTicksPerSecond + kEpochTicks;
  FILETIME out;
  out.dwLowDateTime = static_cast<DWORD>(ticks & 0xffffffffULL);
  out.dwHighDateTime = static_cast<DWORD>(static_cast<unsigned long long>(ticks) >> 32);
  return out;
}

long long ticks_of(const FILETIME& time) {
  return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                time.dwLowDateTime);
}

}  // namespace

Seconds local_utc_offset(Seconds time) {
  time = std::clamp(time, kFirst + 2 * kDaySeconds, kLast - 2 * kDaySeconds);
  const FILETIME utc = file_time(time);
  SYSTEMTIME utc_clock;
  SYSTEMTIME local_clock;
  FILETIME local;
  if (!FileTimeToSystemTime(&utc, &utc_clock) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utc_clock, &local_clock) ||
      !SystemTimeToFileTime(&local_clock, &local)) {
    return 0;
  }
  return (ticks_of(local) - ticks_of(utc)) / kTicksPerSecond;
}
