// Printing for the commands run from the command line. Standard output goes
// through the dialogue's own output, so a command that also asks questions
// keeps its lines in order.
#include "console/console.h"
#include "console/native_console.h"
#include "text/encoding.h"

namespace {

bool write_stdout(std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  return std::fflush(stdout) == 0 && written;
}

}  // namespace

bool print_out(std::string_view text) {
  flush_output();
  if (ByteSink* console = native_console_out()) {
    console->write(text);
    return true;
  }
  return write_stdout(text);
}

bool print_out_utf8(std::string_view text) {
  flush_output();
  ByteSink* console = native_console_out();
  // The console speaks the program's encoding; text made of the list's
  // words (and ASCII) always converts.
  const std::optional<std::string> own = console ? utf8_to_list_text(text) : std::nullopt;
  if (!own) return write_stdout(text);
  console->write(*own);
  return true;
}

void print_out_shown_utf8(std::string_view text) {
  flush_output();
  if (ByteSink* console = native_console_out()) {
    console->write_utf8(text);
    return;
  }
  write_stdout(utf8_to_list_text_shown(text));
}

void print_err(std::string_view text) {
  flush_output();
  if (ByteSink* console = native_console_err()) {
    console->write(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
