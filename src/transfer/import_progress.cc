// The progress line is drawn over itself with a carriage return, padded with
// spaces where the last one was longer, so it works on any console without
// escape sequences. It is padded to its length in bytes, which is never less
// than the columns it takes, in UTF-8 or GBK.
#include "transfer/import_progress.h"

#include <cstdio>
#include <string>

#include "console/console.h"

namespace {

std::string megabytes(long long bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

ImportProgress::ImportProgress(long long size)
    : on_terminal_(err_is_terminal()), size_(size), next_(Clock::now() + std::chrono::seconds(1)) {}

ImportProgress::~ImportProgress() { clear(); }

void ImportProgress::update(long long bytes, long long lines) {
  if (!on_terminal_) return;
  const Clock::time_point now = Clock::now();
  if (now < next_) return;
  next_ = now + std::chrono::milliseconds(200);
  const int percent = size_ > 0 ? static_cast<int>(bytes * 100 / size_) : 100;
  const std::string line = "正在导入：已读" + megabytes(bytes) + " MB / " + megabytes(size_) +
                           " MB（" + std::to_string(percent) + "%），" + std::to_string(lines) +
                           "行";
  std::string shown = "\r" + line;
  if (line.size() < shown_width_) shown.append(shown_width_ - line.size(), ' ');
  shown_width_ = line.size() > shown_width_ ? line.size() : shown_width_;
  print_err(shown);
}

void ImportProgress::clear() {
  if (shown_width_ == 0) return;
  print_err("\r" + std::string(shown_width_, ' ') + "\r");
  shown_width_ = 0;
}
