// The learner's time zone: how far local time is ahead of UTC at a moment.
// TZ (or /etc/localtime) on Linux and macOS, the system's zone on Windows.
#pragma once

#include "review/clock.h"

// Seconds to add to a UTC time to get the local wall clock at that moment,
// daylight saving included (Beijing +28800, New York -18000 or -14400).
Seconds local_utc_offset(Seconds time);
