// The environment and the system clock are read by the command line alone.
#include "cli/current_time.h"

#include <cstdlib>
#include <ctime>

std::optional<Seconds> current_time() {
  const char* fixed = std::getenv("QUILLBEE_NOW");
  if (fixed != nullptr) return parse_utc_time(fixed);
  return static_cast<Seconds>(std::time(nullptr));
}
