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

std::string utf8_to_list_text_shown(std::string_view text) {
  // Most text converts whole; only then is it taken a character at a time.
  if (std::optional<std::string> whole = utf8_to_list_text(text)) return *whole;
  std::string shown;
  for (const std::string_view character : utf8_characters(text)) {
    shown += utf8_to_list_text(character).value_or("?");
  }
  return shown;
}
