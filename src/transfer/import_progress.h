// The line that shows an import at work: bytes read of the file's size and
// lines so far, redrawn on the screen it is handed and cleared at the end.
#pragma once

#include <chrono>
#include <functional>

#include "console/screen.h"

class ImportProgress {
 public:
  using Clock = std::chrono::steady_clock;
  // Tests hand in a clock they move; the program the steady clock.
  using Now = std::function<Clock::time_point()>;

  ImportProgress(Screen& screen, long long size, Now now = Clock::now);
  ~ImportProgress();

  // Called for each piece read: the line first shows once the import has
  // taken a second, and is then redrawn a few times a second.
  void update(long long bytes, long long lines);
  // Removes the line, if it was shown.
  void clear();

 private:
  Screen& screen_;
  long long size_;
  Now now_;
  Clock::time_point next_;
  bool shown_ = false;
};
