// Control characters out of echoed text.
#include "text/printable.h"

#include "text/encoding.h"

namespace {

// c1_in_utf8: whether the text is UTF-8, where a C1 control (U+0080 to
// U+009F) is two bytes, the second below 0xa0. GBK has none, and there the
// same bytes are a Chinese character.
std::string replace_controls(std::string_view text, bool c1_in_utf8) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (c1_in_utf8 && c == 0xc2 && next >= 0x80 && next < 0xa0) {
      out += '?';
      ++at;
    } else {
      // Every other byte of a GBK or UTF-8 character is 0x40 and above.
      out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::string printable(std::string_view text) {
  // The list's own encoding is UTF-8 where its text is unchanged by reading
  // it as UTF-8; a C1 control's two bytes tell.
  static const bool utf8 = list_text_to_utf8("\xc2\x80") == "\xc2\x80";
  return replace_controls(text, utf8);
}

std::string printable_utf8(std::string_view text) { return replace_controls(text, true); }
