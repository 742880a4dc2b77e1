// Control characters out of echoed text.
#include "text/printable.h"

#include "text/encoding.h"
#include "text/unicode_classes.h"

namespace {

// c1_in_utf8: whether the text is UTF-8, where a C1 control (U+0080 to
// U+009F) is two bytes. GBK has none, and there the same bytes are a Chinese
// character; every other byte of a GBK or UTF-8 character is 0x40 and above.
std::string replace_controls(std::string_view text, bool c1_in_utf8) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t control =
        c1_in_utf8 ? control_length(text.substr(at)) : (c < 0x80 && is_control(c) ? 1 : 0);
    if (control > 0) {
      out += '?';
      at += control;
    } else {
      out += text[at++];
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
