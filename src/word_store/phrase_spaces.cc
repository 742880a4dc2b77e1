// The two spellings of a phrase's spaces.
#include "word_store/phrase_spaces.h"

namespace {

// Matched as one whole three-byte run, so a lone byte from it is copied unchanged.
constexpr std::string_view kIdeographicSpace = "\xe3\x80\x80";

}  // namespace

std::string phrase_as_typed(std::string_view english) {
  std::string out;
  out.reserve(english.size());
  for (std::size_t at = 0; at < english.size();) {
    // compare clamps the length to what remains, so a shorter tail compares unequal and is copied.
    if (english.compare(at, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
      out += ' ';
      at += kIdeographicSpace.size();
    } else {
      out += english[at++];
    }
  }
  return out;
}

std::string phrase_as_stored(std::string_view typed) {
  std::string out;
  out.reserve(typed.size());
  // gap marks spaces seen since the last kept byte. They become one separator only when another
  // byte follows and out is non-empty, so "  a  b " gives a, the separator, then b. Only ' '
  // counts; tabs are kept.
  bool gap = false;
  for (char c : typed) {
    if (c == ' ') {
      gap = true;
      continue;
    }
    if (gap && !out.empty()) out += kIdeographicSpace;
    gap = false;
    out += c;
  }
  return out;
}
