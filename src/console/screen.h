// What a command shows and reads, handed to it: the process-wide console in
// the program, a FakeScreen in tests, so that a review or an import runs as a
// unit test without a process or a terminal.
#pragma once

#include <string>
#include <string_view>

#include "text/tokenizer.h"

class Screen {
 public:
  virtual ~Screen() = default;

  // Text in the program's own encoding, exactly as given.
  virtual void say(std::string_view text) = 0;
  // UTF-8 text (IPA) as the console shows it whatever the program's encoding.
  virtual void say_utf8(std::string_view text) = 0;
  // One typed line, as the console's read_line reads it; what was said before
  // is on screen first.
  virtual WordStatus read_line(std::string& holder) = 0;
  // A line of progress drawn over the previous one where a person watches
  // standard error, and nothing anywhere else; an empty line removes it.
  virtual void progress(std::string_view line) = 0;

  void say_number(long long number) { say(std::to_string(number)); }
  void line_end() { say("\n"); }
};

// The process-wide console (standard streams, or the Windows console).
Screen& console_screen();
