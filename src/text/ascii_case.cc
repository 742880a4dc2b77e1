// ASCII letters folded to lower case, byte by byte, so UTF-8 and GBK stay whole.
#include "text/ascii_case.h"

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}
