// The console dialogue: the bytes the program writes, the entries it reads,
// and the terminal controls (title, clear screen, setting up and leaving).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "text/tokenizer.h"

// Writes text exactly as given; it reaches the screen before the next read.
void say(std::string_view text);
// UTF-8 text whatever the program's own encoding: a Windows console shows
// every character of it; elsewhere it is written in the program's encoding, a
// character that encoding lacks (IPA in GBK) as '?'.
void say_utf8(std::string_view text);
void say_number(int number);
// One line break. Output is flushed before every read, so nothing more is needed
// for a prompt to be visible while the program waits.
void line_end();
void flush_output();

void set_console_title(std::string_view title);
void clear_screen();

// The dialogue's own terminal setup, taken at the start and put back as it was
// found when the program leaves, interrupted or not: the learner's title and
// what was on screen before survive.
void open_terminal();
void close_terminal();

// For a message that ends the program at once: when the window is the
// program's own (Windows, started by a double-click) it would close before the
// message could be read, so this waits for Enter first. Nothing elsewhere.
void hold_window_before_exit();

struct NumberEntry {
  enum Status { kNumber, kNoNumber, kOutOfRange, kEnded };
  Status status;
  // 0 when the entry held no number or the input has ended; the nearest
  // 32-bit bound when the number was out of range.
  int value;
};

// One integer: skips whitespace (line breaks too), takes an optional sign and
// digits, and leaves whatever follows unread for the next entry.
NumberEntry read_number();
// Same, but an entry that was not a usable number also drops the rest of its
// line, so the next prompt waits for something freshly typed.
NumberEntry read_number_and_recover();

// One whitespace-delimited word into holder. At end of input it returns kEnded
// and leaves holder as it was; a word longer than kMaxWordBytes is consumed
// whole but not kept (kTooLong, holder empty).
WordStatus read_word(std::string& holder);

// One line into holder, without its line break and the whitespace around it
// (so a CR before the break goes too); an empty line gives an empty holder.
// At end of input it returns kEnded and leaves holder as it was; a line longer
// than kMaxWordBytes is consumed whole but not kept (kTooLong, holder empty).
WordStatus read_line(std::string& holder);

// What the commands run from the command line print, in the program's own
// encoding, on standard output or standard error: a Windows console gets it
// through its own interface, anything else the bytes. print_out returns false
// when the text could not be written.
bool print_out(std::string_view text);
void print_err(std::string_view text);
// UTF-8 text for standard output whatever the program's own encoding (JSON):
// a Windows console shows its characters, anything else gets the bytes.
bool print_out_utf8(std::string_view text);
// UTF-8 text for standard output as say_utf8 writes it.
void print_out_shown_utf8(std::string_view text);

// Whether standard error is a terminal a person watches, for a progress line
// that would only clutter a file or a pipe.
bool err_is_terminal();
// Whether standard output is a terminal that shows colour, and NO_COLOR is
// unset: a calendar in colour there, plain characters anywhere else.
bool out_takes_colour();

// Points the dialogue at other streams (tests and the fuzzer drive it in process).
void use_console_streams(std::FILE* in, std::FILE* out);
