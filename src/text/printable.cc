// Control characters out of echoed text.
#include "text/printable.h"

#include "text/encoding.h"

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // A C1 control (U+0080 to U+009F) is two bytes in UTF-8, the second below
    // 0xa0; GBK has none, and there the same bytes are a Chinese character.
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (c == 0xc2 && next >= 0x80 && next < 0xa0 &&
        list_text_to_utf8(text.substr(at, 2)) == text.substr(at, 2)) {
      out += '?';
      ++at;
    } else {
      // Every other byte of a GBK or UTF-8 character is 0x40 and above.
      out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    }
  }
  return out;
}
