// The options of `quillbee review` and `quillbee stats`.
#pragma once

#include <string>
#include <vector>

#include "review/history.h"

struct ReviewOptions {
  Direction direction = Direction::kChineseToEnglish;
  double retention = 0.9;  // desired retention, in (0, 1)
  int new_limit = 20;      // new words a UTC day
};

struct StatsOptions {
  Direction direction = Direction::kChineseToEnglish;
  double retention = 0.9;  // the desired retention the due dates are worked out for
  bool json = false;
};

// Both take "--name value" and "--name=value". On a usage error they print
// its line and return false.
bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options);
bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options);
