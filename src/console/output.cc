// Writing the dialogue. Line ends are not flushed one by one: every read
// flushes first, and so does the end of the program, so the user sees the same
// thing at a fraction of the cost on long lists.
#include <cstdio>

#include "console/console.h"
#include "console/streams.h"

void say(std::string_view text) { std::fwrite(text.data(), 1, text.size(), console_out()); }

void say_number(int number) { std::fprintf(console_out(), "%d", number); }

void line_end() { std::fputc('\n', console_out()); }

void flush_output() { std::fflush(console_out()); }
