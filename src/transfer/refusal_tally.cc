// There are few reasons, so a row finds its group by a walk over them.
#include "transfer/refusal_tally.h"

void RefusalTally::add(Refusal reason, long long line) {
  ++rows_;
  for (RefusalGroup& group : groups_) {
    if (group.reason != reason) continue;
    ++group.rows;
    if (group.first_lines.size() < kShownLines) group.first_lines.push_back(line);
    return;
  }
  groups_.push_back({reason, 1, {line}});
}
