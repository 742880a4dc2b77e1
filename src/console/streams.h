// The two streams the dialogue runs on: the standard ones unless tests or the
// fuzzer point it elsewhere, and what the output layer remembers of them.
#pragma once

#include <string>
#include <string_view>

#include "text/tokenizer.h"

// Where the dialogue's bytes go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(std::string_view bytes) = 0;
  // UTF-8 text whatever the program's own encoding: written in that encoding,
  // a character it lacks as '?', unless the sink can show every character
  // (the Windows console).
  virtual void write_utf8(std::string_view text);
  // Makes everything written so far visible.
  virtual void flush() = 0;
};

ByteSource& console_in();
ByteSink& console_out();

// True while the dialogue writes to the process's own standard output (not to
// a stream handed in by use_console_streams).
bool console_out_is_standard();

// While on, the output layer keeps what it writes from the moment the learner
// last had it on screen to read: input that arrives, or a clear screen, forgets
// it. Input that has ended does not: the program never waited on the text.
void remember_unread_output(bool on);
void forget_unread_output();
std::string take_unread_output();

// flush_output() before reading input.
void flush_output_for_reading();
