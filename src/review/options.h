// What `quillbee review` and `quillbee stats` are asked to do, as the command
// line read it.
#pragma once

#include "review/history_line.h"

struct ReviewOptions {
  Direction direction = Direction::kChineseToEnglish;
  double retention = 0.9;  // desired retention, in (0, 1)
  int new_limit = 20;      // new words a UTC day
  bool speak = false;      // ce: the right word heard after each answer; ec: when shown
};

struct StatsOptions {
  Direction direction = Direction::kChineseToEnglish;
  double retention = 0.9;  // the desired retention the due dates are worked out for
  bool json = false;
};
