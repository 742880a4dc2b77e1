// Plain spaces on screen, U+3000 in word.list.
#include "text/phrase_text.h"

#include "text/tokenizer.h"

namespace {

// U+3000 in UTF-8, three bytes.
constexpr std::string_view kIdeographicSpace = "\xe3\x80\x80";

}  // namespace

std::string phrase_shown(std::string_view stored) {
  std::string shown;
  shown.reserve(stored.size());
  for (std::size_t at = 0; at < stored.size();) {
    // Only the full three-byte sequence is matched. Every other byte is copied one at a time, so
    // other UTF-8 characters pass through whole.
    if (stored.substr(at, kIdeographicSpace.size()) == kIdeographicSpace) {
      shown += ' ';
      at += kIdeographicSpace.size();
    } else {
      shown += stored[at++];
    }
  }
  return shown;
}

std::string phrase_stored(std::string_view typed) {
  std::string stored;
  // A blank run emits U+3000 only if something is already stored and a non-blank follows, so
  // leading and trailing blanks vanish. "  a  b " becomes "a", U+3000, "b".
  bool space_waiting = false;
  for (char c : typed) {
    if (is_blank(static_cast<unsigned char>(c))) {
      space_waiting = !stored.empty();
      continue;
    }
    if (space_waiting) stored += kIdeographicSpace;
    space_waiting = false;
    stored += c;
  }
  return stored;
}
