// Line entry: one answer a line, for commands where pressing Enter alone
// means something.
#include "console/console.h"
#include "console/streams.h"

WordStatus read_line(std::string& holder) {
  flush_output_for_reading();
  ByteSource& in = console_in();
  int byte = in.get();
  if (byte < 0) return WordStatus::kEnded;
  forget_unread_output();
  while (byte >= 0 && byte != '\n' && is_blank(byte)) byte = in.get();
  holder.clear();
  // The line break ends the answer and is taken with it.
  if (take_bounded(in, byte, holder, [](int b) { return b == '\n'; }).too_long) {
    return WordStatus::kTooLong;
  }
  while (!holder.empty() && is_blank(static_cast<unsigned char>(holder.back()))) holder.pop_back();
  return WordStatus::kWord;
}
