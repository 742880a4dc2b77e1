// Reading the options of `quillbee review` and `quillbee stats`.
#pragma once

#include <string>
#include <vector>

#include "review/options.h"

// Both take "--name value" and "--name=value". On a usage error they print
// its line and return false.
bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options);
bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options);
bool parse_mistakes_options(const std::vector<std::string>& args, MistakesOptions& options);
