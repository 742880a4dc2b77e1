// Printing for the commands run from the command line. Standard output goes
// through the dialogue's own output, so a command that also asks questions
// keeps its lines in order.
#include "console/console.h"
#include "console/native_console.h"

bool print_out(std::string_view text) {
  flush_output();
  if (ByteSink* console = native_console_out()) {
    console->write(text);
    return true;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return std::fflush(stdout) == 0 && written;
}

void print_err(std::string_view text) {
  flush_output();
  if (ByteSink* console = native_console_err()) {
    console->write(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
}
