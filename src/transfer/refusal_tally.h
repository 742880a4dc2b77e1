// Refused rows grouped by reason for the summary, so a file of thousands of
// bad lines gives a few lines of report, in constant memory.
#pragma once

#include <vector>

#include "transfer/pair_rules.h"

struct RefusalGroup {
  Refusal reason;
  long long rows = 0;
  std::vector<long long> first_lines;  // at most kShownLines, in file order
};

class RefusalTally {
 public:
  static constexpr std::size_t kShownLines = 5;

  void add(Refusal reason, long long line);
  long long rows() const { return rows_; }
  // The groups in the order their first rows came.
  const std::vector<RefusalGroup>& groups() const { return groups_; }

 private:
  std::vector<RefusalGroup> groups_;
  long long rows_ = 0;
};
