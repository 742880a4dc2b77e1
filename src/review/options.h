// The options of `quillbee review` and `quillbee stats`.
#pragma once

#include <string>
#include <vector>

#include "review/history.h"
#include "review/settings.h"

struct ReviewOptions {
  Direction direction = Direction::kChineseToEnglish;
  ReviewSettings given;  // --retention, --new and --max, kept in word.settings
};

struct StatsOptions {
  Direction direction = Direction::kChineseToEnglish;
  // The desired retention the due dates are worked out for, this once;
  // without it, the one review keeps in word.settings.
  std::optional<double> retention;
  bool json = false;
};

// Both take "--name value" and "--name=value". On a usage error they print
// its line and return false.
bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options);
bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options);
