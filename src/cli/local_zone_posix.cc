// The local offset from the C library, which reads TZ and the zone database.
#include <ctime>

#include "cli/local_zone.h"

Seconds local_utc_offset(Seconds time) {
  const std::time_t at = static_cast<std::time_t>(time);
  std::tm local{};
  if (localtime_r(&at, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}
