// Test helper: runs console reads against a fixed input, discarding output.
#pragma once

#include <cstdio>
#include <string>

#include "console/console.h"

class ScriptedConsole {
 public:
  explicit ScriptedConsole(const std::string& input)
      : input_(input),
        in_(fmemopen(input_.empty() ? nullptr : input_.data(), input_.size(), "r")),
        out_(std::tmpfile()) {
    use_console_streams(in_, out_);
  }
  ~ScriptedConsole() {
    use_console_streams(nullptr, nullptr);
    std::fclose(in_);
    std::fclose(out_);
  }

 private:
  std::string input_;
  std::FILE* in_;
  std::FILE* out_;
};
