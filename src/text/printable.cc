// Control characters out of echoed text.
#include "text/printable.h"

#include <optional>

#include "text/encoding.h"
#include "text/utf8.h"

std::string printable(std::string_view text) {
  std::string out(text);
  // Bytes of a GBK or UTF-8 character are all 0x40 and above, so no
  // character is cut.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

std::string printable_list_text(std::string_view text) {
  // C1 controls are characters, not bytes, so they are found in UTF-8.
  const std::optional<std::string> utf8 = list_text_to_utf8(text);
  if (!utf8) return printable(text);
  std::string out;
  for (std::string_view character : utf8_characters(*utf8)) {
    const char32_t code = decode_utf8(character).code;
    const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
    out += control ? std::string_view("?") : character;
  }
  return utf8_to_list_text(out).value_or(printable(text));
}
