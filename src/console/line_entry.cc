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
  bool too_long = false;
  while (byte >= 0 && byte != '\n') {
    if (!too_long) {
      if (holder.size() == kMaxWordBytes) {
        too_long = true;
        std::string().swap(holder);
      } else {
        holder.push_back(static_cast<char>(byte));
      }
    }
    byte = in.get();
  }
  if (too_long) return WordStatus::kTooLong;
  while (!holder.empty() && is_blank(static_cast<unsigned char>(holder.back()))) holder.pop_back();
  return WordStatus::kWord;
}
