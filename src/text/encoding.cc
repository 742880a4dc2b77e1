// UTF-8 validation, shared by every platform.
#include "text/encoding.h"

#include "text/utf8.h"

bool is_valid_utf8(std::string_view text) {
  while (!text.empty()) {
    // Plain ASCII, the most of any list, skips the decoder.
    if (static_cast<unsigned char>(text.front()) < 0x80) {
      text.remove_prefix(1);
      continue;
    }
    const CodePoint point = decode_utf8(text);
    if (!point.valid) return false;
    text.remove_prefix(point.length);
  }
  return true;
}
