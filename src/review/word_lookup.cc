// Lookups by text, built once per session.
#include "review/word_lookup.h"

#include "text/encoding.h"

WordLookup::WordLookup(const std::vector<DeckWord>& words) : words_(words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    by_english_[words[i].english].push_back(i);
    ++meaning_count_[words[i].chinese];
  }
}

TypedMatch WordLookup::match(std::size_t asked, std::string_view typed) const {
  const DeckWord& word = words_[asked];
  if (typed == word.english) return {TypedMatch::kAsked, asked};
  const auto found = by_english_.find(typed);
  if (found == by_english_.end()) return {TypedMatch::kNoWord, 0};
  // One English can be several words; one of them with the meaning shown
  // is what the learner meant.
  for (const std::size_t other : found->second) {
    if (words_[other].chinese == word.chinese) return {TypedMatch::kSameMeaning, other};
  }
  return {TypedMatch::kOtherWord, found->second.front()};
}

bool WordLookup::meaning_shared(std::size_t word) const {
  return meaning_count_.at(words_[word].chinese) > 1;
}

long long WordLookup::find_english(std::string_view english) const {
  const auto found = by_english_.find(english);
  return found == by_english_.end() ? -1 : static_cast<long long>(found->second.front());
}

WordOutline outline_of(std::string_view english) {
  const std::vector<std::string_view> characters = utf8_characters(english);
  if (characters.empty()) return {"", 0};
  return {std::string(characters.front()), static_cast<int>(characters.size())};
}
