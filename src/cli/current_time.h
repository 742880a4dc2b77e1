// The time a command works at, read here in cli so that review, stats and
// the learner's commands are handed it (and tests fix it).
#pragma once

#include <optional>

#include "review/clock.h"

// The time now: the environment variable QUILLBEE_NOW when it is set (tests
// fix the time with it), else the system clock. nullopt when QUILLBEE_NOW is
// set but is not a time as word.history writes it.
std::optional<Seconds> current_time();
