// Terminal controls for Linux and macOS terminals, as escape sequences. They
// are written even when output is not a terminal so the dialogue is the same
// bytes everywhere.
#include "console/console.h"

void set_console_title(std::string_view title) {
  say("\x1b]0;");
  say(title);
  say("\x07");
}

void clear_screen() {
  // Home, erase the screen, then the scrollback, so the previous screen cannot
  // be scrolled back to either.
  say("\x1b[H\x1b[2J\x1b[3J");
  flush_output();
}
