// Near misses are told apart character by character (UTF-8 code points), so
// a word like "café" counts its letters as the learner does.
#include "review/typed_grading.h"

#include <cctype>
#include <vector>

#include "text/encoding.h"
#include "text/utf8.h"

namespace {

// Counted in characters of the right word. Below this length only an exact or case-only answer
// passes: "cot" for "cat" is kAgain, while "bot" for "boat" is a near miss.
constexpr std::size_t kNearMissMinLength = 4;

// The characters of valid UTF-8, each as its bytes.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    // Each pass drops one decoded character. Callers give only text that is checked or taken as
    // UTF-8, so a character's bytes are never split.
    const std::size_t length = decode_utf8(text).length;
    out.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

bool same_but_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[i]);
    // Only ASCII bytes are folded. A byte at or above 0x80 must match exactly, so "Apple" passes
    // for "apple" but a non-ASCII letter in another case does not.
    if (x != y && (x >= 0x80 || y >= 0x80 || std::tolower(x) != std::tolower(y))) return false;
  }
  return true;
}

// Whether longer is shorter with one character added; where, if so.
bool one_added(const std::vector<std::string_view>& longer,
               const std::vector<std::string_view>& shorter, std::size_t* at) {
  if (longer.size() != shorter.size() + 1) return false;
  std::size_t i = 0;
  while (i < shorter.size() && longer[i] == shorter[i]) ++i;
  // After the common prefix, the rest of shorter must equal longer shifted by one. With repeated
  // letters the first difference wins: "appple" against "apple" stops at i=3, reported as position
  // 4.
  for (std::size_t j = i; j < shorter.size(); ++j) {
    if (longer[j + 1] != shorter[j]) return false;
  }
  *at = i;
  return true;
}

}  // namespace

TypedGrade grade_typed(std::string_view typed, std::string_view right) {
  if (typed == right) return {kGood, Miss::kNone, 0, ""};
  const TypedGrade wrong{kAgain, Miss::kNone, 0, ""};
  if (!is_valid_utf8(typed)) return wrong;
  // This runs before the length gate, so "ox" for "OX" is a near miss even in a two-letter word.
  if (same_but_case(typed, right)) return {kHard, Miss::kLetterCase, 0, ""};

  const std::vector<std::string_view> want = characters(right);
  const std::vector<std::string_view> got = characters(typed);
  if (want.size() < kNearMissMinLength) return wrong;
  std::size_t at = 0;
  if (got.size() == want.size()) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      // The post-increment records at only for the first differing character, while differing
      // counts them all. For "apxle" against "apple", at is 2, reported as position 3 with letter
      // "p".
      if (got[i] != want[i] && differing++ == 0) at = i;
    }
    if (differing != 1) return wrong;
    return {kHard, Miss::kWrongLetter, static_cast<int>(at + 1), std::string(want[at])};
  }
  // When want is one longer, the learner left a letter out. It is reported as the right letter at
  // that spot: "aple" gives 3 and "p".
  if (one_added(want, got, &at)) {
    return {kHard, Miss::kMissingLetter, static_cast<int>(at + 1), std::string(want[at])};
  }
  if (one_added(got, want, &at)) {
    // For an extra letter, the letter reported is the one typed, not one from the right word.
    return {kHard, Miss::kExtraLetter, static_cast<int>(at + 1), std::string(got[at])};
  }
  return wrong;
}
