// For the unit tests: time zones of a fixed offset, as LearnerDays takes them.
#pragma once

#include "review/clock.h"

inline Seconds utc(Seconds) { return 0; }
inline Seconds beijing(Seconds) { return 8 * 3600; }
