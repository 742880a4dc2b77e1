// Texts and numbers as JSON writes them.
#include "review/json_text.h"

#include <charconv>
#include <cstdio>

// Every control character escaped, the C1 controls (U+0080 to U+009F, which
// a terminal takes as commands) too.
std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const unsigned char byte = static_cast<unsigned char>(c);
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    const bool c1 = byte == 0xc2 && next >= 0x80 && next <= 0x9f;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f || c1) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c1 ? next : byte);
      out += escaped;
      at += c1 ? 1 : 0;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string json_number(double value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}
