// How the progress line reads and how often it is redrawn; the screen decides
// whether anyone is watching.
#include "transfer/import_progress.h"

#include <cstdio>
#include <string>

namespace {

// Bytes as megabytes of 1024 × 1024 with one decimal: 1572864 bytes gives "1.5".
std::string megabytes(long long bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

// The first redraw waits one second from construction, so an import shorter than that draws
// nothing.
ImportProgress::ImportProgress(Screen& screen, long long size, Now now)
    : screen_(screen), size_(size), now_(std::move(now)), next_(now_() + std::chrono::seconds(1)) {}

// Clearing here removes the line even when an import ends early.
ImportProgress::~ImportProgress() { clear(); }

void ImportProgress::update(long long bytes, long long lines) {
  const Clock::time_point now = now_();
  if (now < next_) return;
  // After the first drawing, redraws come at most every 200 ms.
  next_ = now + std::chrono::milliseconds(200);
  // A size of 0 or less shows 100%; otherwise 5 MB read of 20 MB gives 25.
  const int percent = size_ > 0 ? static_cast<int>(bytes * 100 / size_) : 100;
  screen_.progress("正在导入：已读" + megabytes(bytes) + " MB / " + megabytes(size_) + " MB（" +
                   std::to_string(percent) + "%），" + std::to_string(lines) + "行");
  shown_ = true;
}

void ImportProgress::clear() {
  // Only a line this drew is cleared, so a quick import writes nothing to the screen.
  if (!shown_) return;
  screen_.progress("");
  shown_ = false;
}
