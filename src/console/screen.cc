// The console as a Screen: the same bytes the dialogue's own say and read_line
// write and read, and the progress line padded over itself on standard error.
#include "console/screen.h"

#include "console/console.h"

namespace {

class ConsoleScreen final : public Screen {
 public:
  void say(std::string_view text) override { ::say(text); }
  void say_utf8(std::string_view text) override { ::say_utf8(text); }
  WordStatus read_line(std::string& holder) override { return ::read_line(holder); }

  // Drawn with a carriage return and padded with spaces where the last line
  // was longer, so it works on any console without escape sequences. Padding
  // by bytes is never less than the columns a line takes, in UTF-8 or GBK.
  void progress(std::string_view line) override {
    if (!err_is_terminal()) return;
    if (line.empty() && shown_width_ == 0) return;
    std::string shown = "\r";
    shown += line;
    if (line.size() < shown_width_) shown.append(shown_width_ - line.size(), ' ');
    if (line.empty()) {
      shown += '\r';
      shown_width_ = 0;
    } else if (line.size() > shown_width_) {
      shown_width_ = line.size();
    }
    print_err(shown);
  }

 private:
  std::size_t shown_width_ = 0;  // the longest line shown, in bytes
};

}  // namespace

Screen& console_screen() {
  static ConsoleScreen screen;
  return screen;
}
