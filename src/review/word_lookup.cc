// Lookups by text, built once per session. The words of one English (or one
// meaning) are visited in the order they were put in: list order.
#include "review/word_lookup.h"

#include "text/text_hash.h"
#include "text/utf8.h"

WordLookup::WordLookup(const std::vector<DeckWord>& words)
    : words_(words), by_english_(words.size()), by_meaning_(words.size()) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    by_english_.add(text_hash(words[i].english), static_cast<TextIndex::Entry>(i));
    by_meaning_.add(text_hash(words[i].chinese), static_cast<TextIndex::Entry>(i));
  }
}

template <typename Visit>
void WordLookup::each_with_english(std::string_view text, Visit visit) const {
  by_english_.each(
      hashed_text(text), [this](std::size_t word) { return words_[word].english; }, visit);
}

template <typename Visit>
void WordLookup::each_with_meaning(std::string_view text, Visit visit) const {
  by_meaning_.each(
      hashed_text(text), [this](std::size_t word) { return words_[word].chinese; }, visit);
}

TypedMatch WordLookup::match(std::size_t asked, std::string_view typed) const {
  const DeckWord& word = words_[asked];
  if (typed == word.english) return {TypedMatch::kAsked, asked};
  // One English can be several words; one of them with the meaning shown
  // is what the learner meant.
  TypedMatch found{TypedMatch::kNoWord, 0};
  each_with_english(typed, [&](std::size_t other) {
    if (words_[other].chinese == word.chinese) {
      found = {TypedMatch::kSameMeaning, other};
      return false;
    }
    if (found.kind == TypedMatch::kNoWord) found = {TypedMatch::kOtherWord, other};
    return true;
  });
  return found;
}

bool WordLookup::meaning_shared(std::size_t word) const {
  bool shared = false;
  each_with_meaning(words_[word].chinese, [&](std::size_t other) {
    shared = other != word;
    return !shared;
  });
  return shared;
}

std::optional<std::size_t> WordLookup::only_with_english(std::string_view english) const {
  std::optional<std::size_t> only;
  int found = 0;
  each_with_english(english, [&](std::size_t word) {
    only = word;
    return ++found < 2;
  });
  if (found != 1) return std::nullopt;
  return only;
}

WordOutline outline_of(std::string_view english) {
  const std::vector<std::string_view> characters = utf8_characters(english);
  if (characters.empty()) return {"", 0};
  return {std::string(characters.front()), static_cast<int>(characters.size())};
}
