// The line that shows an import at work on a terminal: bytes read of the
// file's size and lines so far, updated in place and cleared at the end.
#pragma once

#include <chrono>
#include <cstddef>

class ImportProgress {
 public:
  // Shows nothing unless standard error is a terminal.
  explicit ImportProgress(long long size);
  ~ImportProgress();

  // Called for each piece read: the line first shows once the import has
  // taken a second, and is then redrawn a few times a second.
  void update(long long bytes, long long lines);
  // Removes the line, if it was shown.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;

  bool on_terminal_;
  long long size_;
  Clock::time_point next_;
  std::size_t shown_width_ = 0;  // the longest line shown, in bytes
};
