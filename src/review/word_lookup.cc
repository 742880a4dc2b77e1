// Lookups by text, built once per session. Words with one English (or one
// meaning) share a hash, so they lie along one probe chain, in the order they
// were put in: list order.
#include "review/word_lookup.h"

#include "text/text_hash.h"
#include "text/utf8.h"

namespace {

void put(std::vector<std::uint32_t>& table, std::string_view text, std::size_t index) {
  const std::size_t mask = table.size() - 1;
  std::size_t at = text_hash(text) & mask;
  while (table[at] != 0) at = (at + 1) & mask;
  table[at] = static_cast<std::uint32_t>(index + 1);
}

template <typename Text, typename Visit>
void each_in(const std::vector<std::uint32_t>& table, const std::vector<DeckWord>& words,
             std::string_view text, Text text_of, Visit visit) {
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = text_hash(text) & mask; table[at] != 0; at = (at + 1) & mask) {
    const std::size_t index = table[at] - 1;
    if (text_of(words[index]) == text) visit(index);
  }
}

}  // namespace

WordLookup::WordLookup(const std::vector<DeckWord>& words) : words_(words) {
  // At most half full, so probe chains stay short.
  std::size_t size = 16;
  while (size < 2 * words.size()) size *= 2;
  by_english_.assign(size, 0);
  by_meaning_.assign(size, 0);
  for (std::size_t i = 0; i < words.size(); ++i) {
    put(by_english_, words[i].english, i);
    put(by_meaning_, words[i].chinese, i);
  }
}

template <typename Visit>
void WordLookup::each_with_english(std::string_view text, Visit visit) const {
  each_in(
      by_english_, words_, text, [](const DeckWord& word) { return word.english; }, visit);
}

template <typename Visit>
void WordLookup::each_with_meaning(std::string_view text, Visit visit) const {
  each_in(
      by_meaning_, words_, text, [](const DeckWord& word) { return word.chinese; }, visit);
}

TypedMatch WordLookup::match(std::size_t asked, std::string_view typed) const {
  const DeckWord& word = words_[asked];
  if (typed == word.english) return {TypedMatch::kAsked, asked};
  // One English can be several words; one of them with the meaning shown
  // is what the learner meant.
  TypedMatch found{TypedMatch::kNoWord, 0};
  each_with_english(typed, [&](std::size_t other) {
    if (found.kind == TypedMatch::kSameMeaning) return;
    if (words_[other].chinese == word.chinese) {
      found = {TypedMatch::kSameMeaning, other};
    } else if (found.kind == TypedMatch::kNoWord) {
      found = {TypedMatch::kOtherWord, other};
    }
  });
  return found;
}

bool WordLookup::meaning_shared(std::size_t word) const {
  bool shared = false;
  each_with_meaning(words_[word].chinese, [&](std::size_t other) { shared |= other != word; });
  return shared;
}

std::optional<std::size_t> WordLookup::only_with_english(std::string_view english) const {
  std::optional<std::size_t> only;
  int found = 0;
  each_with_english(english, [&](std::size_t word) {
    only = word;
    ++found;
  });
  if (found != 1) return std::nullopt;
  return only;
}

WordOutline outline_of(std::string_view english) {
  const std::vector<std::string_view> characters = utf8_characters(english);
  if (characters.empty()) return {"", 0};
  return {std::string(characters.front()), static_cast<int>(characters.size())};
}
