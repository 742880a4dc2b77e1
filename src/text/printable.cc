// Control characters out of echoed text.
#include "text/printable.h"

std::string printable(std::string_view text) {
  std::string out(text);
  // Bytes of a GBK or UTF-8 character are all 0x40 and above, so no
  // character is cut.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}
