// Test helper: runs console reads against a fixed input, discarding output.
#pragma once

#include <cstdio>
#include <string>

#include "console/console.h"

class ScriptedConsole {
 public:
  // The input goes through a temporary file, which every platform has.
  explicit ScriptedConsole(const std::string& input) : in_(std::tmpfile()), out_(std::tmpfile()) {
    std::fwrite(input.data(), 1, input.size(), in_);
    std::rewind(in_);
    use_console_streams(in_, out_);
  }
  ~ScriptedConsole() {
    use_console_streams(nullptr, nullptr);
    std::fclose(in_);
    std::fclose(out_);
  }

 private:
  std::FILE* in_;
  std::FILE* out_;
};
