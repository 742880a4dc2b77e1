// Ligatures, full-width letters and typographic apostrophes as plain ASCII.
#include "transfer/plain_latin.h"

#include "text/utf8.h"

std::string plain_latin(std::string_view text) {
  static const char* const kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  char32_t code = 0;
  while (true) {
    const std::size_t start = at;
    if (!next_code_point(text, at, code)) break;
    // The table follows U+FB00 to U+FB06 in order: U+FB01 is index 1, "fi".
    if (code >= 0xfb00 && code <= 0xfb06) {
      out += kLigatures[code - 0xfb00];
    } else if ((code >= 0xff21 && code <= 0xff3a) || (code >= 0xff41 && code <= 0xff5a)) {
      // One offset serves both ranges: U+FF41 lies 0x20 past U+FF21 as 'a' lies past 'A', so a
      // full-width lower-case letter stays lower case.
      out += static_cast<char>(code - 0xff21 + 'A');
    } else if (code == 0x2019 || code == 0xff07) {
      out += '\'';
    } else {
      // Anything else is copied as its own bytes.
      out.append(text, start, at - start);
    }
  }
  return out;
}
