// Writing the dialogue. Text collects in memory and goes out before every
// read, at every clear screen and when the program ends: the user sees the same
// thing, and a long list costs a few large writes instead of thousands.
#include <charconv>
#include <string>

#include "console/console.h"
#include "console/streams.h"
#include "text/encoding.h"

namespace {

std::string pending;

// Past this much, text is handed on at once, so a long list stays in a small
// buffer that is already in the cache.
constexpr size_t kHandOnSize = 1 << 15;

bool remembering = false;
std::string unread_output;

void hand_on() {
  console_out().write(pending);
  if (remembering) unread_output.append(pending);
  pending.clear();
}

}  // namespace

void say(std::string_view text) {
  pending.append(text);
  if (pending.size() >= kHandOnSize) hand_on();
}

void say_utf8(std::string_view text) {
  hand_on();
  console_out().write_utf8(text);
  if (remembering) unread_output.append(utf8_to_list_text_shown(text));
}

void say_number(int number) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  pending.append(digits, result.ptr);
}

void line_end() { pending.push_back('\n'); }

void flush_output() {
  hand_on();
  console_out().flush();
}

void flush_output_for_reading() { flush_output(); }

void remember_unread_output(bool on) {
  remembering = on;
  unread_output.clear();
}

void forget_unread_output() { unread_output.clear(); }

std::string take_unread_output() {
  std::string taken;
  taken.swap(unread_output);
  return taken;
}
