// Converting between calendar times and seconds without the C library's time
// zone handling, which differs between platforms.
#include "review/clock.h"

#include <cstdio>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t year, int month, int day) {
  // Shifts the year to begin in March, so February and its leap day end it, and January and
  // February count with the year before. Traced for 1970-01-01: year 1969, era 4, year_of_era 369,
  // shifted_month 10, day_of_year 306, day_of_era 135080, and 4 * 146097 + 135080 - 719468 = 0.
  year -= month <= 2;
  // Floor division for negative years keeps year_of_era within [0, 399]; 146097 is the day count
  // of those 400 years.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t year_of_era = year - era * 400;
  const int shifted_month = month > 2 ? month - 3 : month + 9;
  const std::int64_t day_of_year = (153 * shifted_month + 2) / 5 + day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 719468 is the days from 0000-03-01, day 0 of era 0, to 1970-01-01.
  return era * 146097 + day_of_era - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

Civil civil_from_days(std::int64_t days) {
  days += 719468;
  // Reverses days_from_civil, with the same floor division so that day_of_era stays within [0,
  // 146096] before 0000-03-01 too.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t day_of_era = days - era * 146097;
  // Taking out the leap days so far before dividing by 365 gives a year of 0 to 399; the last term
  // keeps day 146096 in year 399, where it would otherwise give 400.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  // Months shifted back to January and February belong to the next calendar year.
  return {year_of_era + era * 400 + (month <= 2), month, day};
}

bool leap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(std::int64_t year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12, since it indexes kDays; parse_utc_time checks that before calling.
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// The digits at text[at, at + count) as a number; -1 if any is no digit.
int digits(std::string_view text, std::size_t at, std::size_t count) {
  // Callers keep at + count within text, as parse_utc_time does by fixing its size at 20 first. At
  // most four digits are read, so value fits an int; a sign or a space gives -1.
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A time as a calendar date and a time of day.
struct Clock {
  Civil date;
  int hour;
  int minute;
  int second;
};

Clock clock_of(Seconds time) {
  // The floor day keeps in_day within [0, 86399] before 1970 too: -1 falls in the day starting at
  // -86400 and reads 23:59:59.
  const Seconds day_start = start_of_utc_day(time);
  const Seconds in_day = time - day_start;
  return {civil_from_days(day_start / kDaySeconds), static_cast<int>(in_day / 3600),
          static_cast<int>(in_day / 60 % 60), static_cast<int>(in_day % 60)};
}

}  // namespace

std::optional<Seconds> parse_utc_time(std::string_view text) {
  // A one-digit field, an offset, a lowercase z or a five-digit year fails either the fixed length
  // or a separator here.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  // word.history is read line by line at every start, and answers come in the
  // order of time: most lines share the date of the line before.
  static char last_date[10];
  // -1 marks the cache as empty, which is why only dates from 1970 on are cached; a cached date
  // passed every check when it was stored.
  static std::int64_t last_days = -1;
  std::int64_t days;
  if (last_days >= 0 && text.compare(0, 10, std::string_view(last_date, 10)) == 0) {
    days = last_days;
  } else {
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    // month is checked before days_in_month indexes its table; this refuses 2025-02-29 and April
    // 31.
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) {
      return std::nullopt;
    }
    days = days_from_civil(year, month, day);
    if (days >= 0) {
      text.copy(last_date, 10);
      last_days = days;
    }
  }
  const int hour = digits(text, 11, 2);
  const int minute = digits(text, 14, 2);
  const int second = digits(text, 17, 2);
  // Refuses hour 24 and a leap second 60.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  return days * kDaySeconds + hour * 3600 + minute * 60 + second;
}

std::string format_utc_time(Seconds time) {
  const Clock at = clock_of(time);
  char text[64];
  // %04lld pads to four digits but writes more when needed, so a year past 9999 gives 21
  // characters, which parse_utc_time refuses.
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                static_cast<long long>(at.date.year), at.date.month, at.date.day, at.hour,
                at.minute, at.second);
  return text;
}

std::string readable_clock(Seconds wall) {
  const Clock at = clock_of(wall);
  char text[64];
  // Leaves out the seconds, T and Z: 08:00:59 reads 08:00.
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d",
                static_cast<long long>(at.date.year), at.date.month, at.date.day, at.hour,
                at.minute);
  return text;
}

Seconds start_of_utc_day(Seconds time) {
  // % truncates toward zero, so a negative time leaves a negative remainder; adding a day makes it
  // the floor: -1 % 86400 is -1, and -1 - 86399 = -86400.
  const Seconds remainder = time % kDaySeconds;
  return time - (remainder < 0 ? remainder + kDaySeconds : remainder);
}
