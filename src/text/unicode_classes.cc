// Unicode character classes by their code point ranges.
#include "text/unicode_classes.h"

#include "text/tokenizer.h"
#include "text/utf8.h"

bool is_latin_letter(char32_t code) {
  // 0xc0 to 0x24f takes in Latin-1 and Latin Extended-A and B. The two holes are × and ÷. ə at
  // U+0259 lies past the range and counts as no letter.
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= 0xc0 && code <= 0x24f && code != 0xd7 && code != 0xf7);
}

bool is_ascii_digit(char32_t code) { return code >= '0' && code <= '9'; }

bool is_han(char32_t code) {
  return (code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) ||
         (code >= 0xf900 && code <= 0xfaff) || (code >= 0x20000 && code <= 0x323af) ||
         code == 0x3007;
}

bool is_space(char32_t code) {
  // Below 0x80 this defers to is_blank, so ASCII whitespace agrees with the tokenizer's split.
  // Higher code points must be one of the listed spaces.
  return code < 0x80 ? is_blank(static_cast<int>(code))
                     : code == 0xa0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200a) ||
                           code == 0x202f || code == 0x205f || code == 0x3000;
}

bool is_line_break(char32_t code) {
  return code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029;
}

bool is_invisible(char32_t code) {
  return code == 0xad || code == 0x200b || code == 0x200c || (code >= 0x200e && code <= 0x200f) ||
         (code >= 0x202a && code <= 0x202e) || (code >= 0x2060 && code <= 0x2064) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xfeff;
}

bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7f && code <= 0x9f); }

// Only the first code point is decoded. Text that does not decode gives 0. For example,
// "\xc2\x9b2J" gives 2 and "\x1b[" gives 1.
std::size_t control_length(std::string_view text) {
  if (text.empty()) return 0;
  const CodePoint point = decode_utf8(text);
  return point.valid && is_control(point.code) ? point.length : 0;
}

// \v and \f are left out so that trim_spaces keeps them and holds_control_character still sees
// them.
bool is_trimmed_space(char32_t code) { return code != '\v' && code != '\f' && is_space(code); }

// The loop ends only because every decoded length is above zero.
bool holds_chinese(std::string_view text) {
  while (!text.empty()) {
    const CodePoint point = decode_utf8(text);
    if (is_han(point.code)) return true;
    text.remove_prefix(point.length);
  }
  return false;
}

bool holds_space(std::string_view text) {
  std::size_t at = 0;
  char32_t code = 0;
  while (next_code_point(text, at, code))
    if (is_space(code)) return true;
  return false;
}

bool holds_control_character(std::string_view text) {
  std::size_t at = 0;
  char32_t code = 0;
  while (next_code_point(text, at, code))
    if (code != '\t' && code != '\n' && code != '\r' && is_control(code)) return true;
  return false;
}

std::string without_invisible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    char32_t code = 0;
    next_code_point(text, at, code);
    // Copies the text's own bytes from start to at rather than re-encoding code, so bytes that do
    // not decode pass through unchanged, as the test's "\xff" case expects.
    if (!is_invisible(code)) out.append(text, start, at - start);
  }
  return out;
}

std::string_view trim_spaces(std::string_view text) {
  std::size_t at = 0;
  char32_t code = 0;
  std::size_t start = 0;
  // start moves past each leading space or line break and stops at the first other code point.
  while (next_code_point(text, at, code) && (is_trimmed_space(code) || is_line_break(code)))
    start = at;
  text.remove_prefix(start);
  while (!text.empty()) {
    const std::size_t last = last_code_point_start(text);
    char32_t code_at_end = 0;
    std::size_t after = last;
    next_code_point(text, after, code_at_end);
    if (!is_trimmed_space(code_at_end) && !is_line_break(code_at_end)) break;
    text.remove_suffix(text.size() - last);
  }
  return text;
}
