// Texts and numbers as JSON writes them.
#include "review/json_text.h"

#include <charconv>
#include <cstdio>

#include "text/unicode_classes.h"
#include "text/utf8.h"

// Every control character escaped, the C1 controls (U+0080 to U+009F, which
// a terminal takes as commands) too.
std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (const std::size_t control = control_length(text.substr(at))) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x",
                    static_cast<unsigned>(decode_utf8(text.substr(at)).code));
      out += escaped;
      at += control;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
    ++at;
  }
  return out + "\"";
}

std::string json_number(double value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}
