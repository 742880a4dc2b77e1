// Test helper: a Screen that records what was said and answers reads from a
// script, so that a session runs in a unit test and its whole screen is compared.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

class FakeScreen final : public Screen {
 public:
  explicit FakeScreen(std::vector<std::string> typed = {}) : typed_(std::move(typed)) {}

  void say(std::string_view text) override { shown.append(text); }
  void say_utf8(std::string_view text) override { shown.append(text); }
  WordStatus read_line(std::string& holder) override {
    if (next_ == typed_.size()) return WordStatus::kEnded;
    holder = typed_[next_++];
    shown += holder;
    shown += '\n';
    return WordStatus::kWord;
  }
  void progress(std::string_view line) override { progress_lines.emplace_back(line); }

  // Everything said, with each typed line echoed where it was read.
  std::string shown;
  std::vector<std::string> progress_lines;

 private:
  std::vector<std::string> typed_;
  std::size_t next_ = 0;
};
