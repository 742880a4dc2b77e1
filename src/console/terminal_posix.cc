// Terminal controls for Linux and macOS terminals, as escape sequences. They
// are written even when output is not a terminal so the dialogue is the same
// bytes everywhere; only a real terminal gets the alternate screen, so the
// learner's scrollback and title are there again after the program.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/streams.h"

namespace {

// Save the title on xterm's title stack, then switch to the alternate screen
// and start at its top; leaving does the reverse, and the cursor returns to
// where it was.
constexpr char kEnter[] = "\x1b[22;0t\x1b[?1049h\x1b[H";
constexpr char kLeave[] = "\x1b[?1049l\x1b[23;0t";

constexpr int kLeavingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

bool on_alternate_screen = false;

void write_all(const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, size);
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

void leave_on_signal(int signal_number) {
  write_all(kLeave, sizeof kLeave - 1);
  // Then end the way the signal always ended the program.
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

}  // namespace

void set_console_title(std::string_view title) {
  const std::string sequence = "\x1b]0;" + std::string(title) + "\x07";
  if (!on_alternate_screen) {
    say(sequence);
    return;
  }
  // Kept out of the text written again on leaving, which would set the title
  // again after the learner's own was restored.
  flush_output();
  write_all(sequence.data(), sequence.size());
}

void clear_screen() {
  // Home, erase the screen. Off the alternate screen the scrollback is erased
  // too, so the previous screen cannot be scrolled back to either; on it,
  // erasing the scrollback would take the learner's own on some terminals.
  say(on_alternate_screen ? "\x1b[H\x1b[2J" : "\x1b[H\x1b[2J\x1b[3J");
  flush_output();
  forget_unread_output();
}

void open_terminal() {
  // A terminal that names itself dumb (an editor's shell buffer) would show
  // the switch as text.
  const char* term = std::getenv("TERM");
  if (!console_out_is_standard() || !isatty(STDOUT_FILENO) || term == nullptr ||
      std::string_view(term) == "dumb") {
    return;
  }
  flush_output();
  write_all(kEnter, sizeof kEnter - 1);
  on_alternate_screen = true;
  remember_unread_output(true);
  for (const int signal_number : kLeavingSignals) {
    // A signal ignored by whoever started the program stays ignored.
    if (signal(signal_number, leave_on_signal) == SIG_IGN) signal(signal_number, SIG_IGN);
  }
}

void close_terminal() {
  if (!on_alternate_screen) return;
  flush_output();
  for (const int signal_number : kLeavingSignals) {
    if (signal(signal_number, SIG_DFL) == SIG_IGN) signal(signal_number, SIG_IGN);
  }
  write_all(kLeave, sizeof kLeave - 1);
  on_alternate_screen = false;
  // What the learner has not had a chance to read left with the alternate
  // screen; it is written again where it stays.
  const std::string unread = take_unread_output();
  remember_unread_output(false);
  write_all(unread.data(), unread.size());
}

void hold_window_before_exit() {}

bool err_is_terminal() { return isatty(STDERR_FILENO) != 0; }

bool out_takes_colour() {
  const char* no_colour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) != 0 && (no_colour == nullptr || *no_colour == '\0') &&
         !(term != nullptr && std::string_view(term) == "dumb");
}
