// Close spellings: one pass over the dictionary, each word measured with a
// bounded edit distance.
#include "dictionary/close_spellings.h"

#include <algorithm>
#include <tuple>

#include "text/ascii_case.h"

int spelling_distance(std::string_view a, std::string_view b, int limit) {
  const std::size_t longer = std::max(a.size(), b.size());
  const std::size_t shorter = std::min(a.size(), b.size());
  // Each edit changes the length by at most one, so a length gap past limit already proves the
  // distance is over it: "zebra" and "a" differ by 4, more than 2.
  if (longer - shorter > static_cast<std::size_t>(limit)) return limit + 1;
  // Three rows of the Damerau-Levenshtein table (optimal string alignment).
  std::vector<int> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  // Row 0 is the distance from an empty prefix of a, which is j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    int row_best = current[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      // Two swapped neighbours that match the pair in b cost one edit from two rows back, so
      // "abandon" to "abnadon" comes out as 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, before[j - 2] + 1);
      }
      current[j] = best;
      row_best = std::min(row_best, best);
    }
    // No cell in a later row can be smaller than this row's smallest, so once the whole row is
    // past limit the final cell must be too.
    if (row_best > limit) return limit + 1;
    // After both swaps previous holds the row just made and before the one above it; the old
    // contents of current are overwritten in the next row.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[b.size()], limit + 1);
}

std::vector<std::string> close_spellings(Dictionary& dictionary, std::string_view word,
                                         std::size_t count) {
  constexpr int kLimit = 2;
  const std::string key = ascii_lower(word);
  // (distance, rank with none last, word)
  std::vector<std::tuple<int, long, std::string>> near;
  const bool read = dictionary.each_entry([&](const DictionaryLine& entry) {
    const int distance = spelling_distance(key, ascii_lower(entry.word), kLimit);
    if (distance > kLimit) return;
    // An unranked word gets 2^30, so it sorts after every ranked word at the same distance; ties
    // then go by the word's bytes.
    near.emplace_back(distance, entry.rank == 0 ? 1L << 30 : entry.rank, std::string(entry.word));
  });
  // A pass that failed part way returns nothing rather than a partial list.
  if (!read) return {};
  std::sort(near.begin(), near.end());
  std::vector<std::string> words;
  for (const auto& [distance, rank, close] : near) {
    if (words.size() == count) break;
    words.push_back(close);
  }
  return words;
}
