// The words of a deck found by their English and by their meaning: a typed
// answer that is another word of the list, and meanings several words share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "review/deck.h"

// What a typed answer is, beside right or wrong.
struct TypedMatch {
  enum Kind {
    kAsked,        // the English of the word asked
    kSameMeaning,  // another word with the meaning shown: ask again
    kOtherWord,    // another word of the list: a confusion
    kNoWord,       // no word of the list
  };
  Kind kind;
  std::size_t word;  // for kSameMeaning and kOtherWord, its index in the deck
};

class WordLookup {
 public:
  // words must stay where they are while the lookup is used.
  explicit WordLookup(const std::vector<DeckWord>& words);

  TypedMatch match(std::size_t asked, std::string_view typed) const;
  // Whether another word of the deck has the same meaning as this one.
  bool meaning_shared(std::size_t word) const;
  // The first word, in list order, whose English this is; -1 if none.
  long long find_english(std::string_view english) const;

 private:
  const std::vector<DeckWord>& words_;
  // Every word with a given English, and how many words have a meaning.
  std::unordered_map<std::string_view, std::vector<std::size_t>> by_english_;
  std::unordered_map<std::string_view, int> meaning_count_;
};

// A word's outline for a hint: its first character and its length in
// characters, "b" and 3 for "big".
struct WordOutline {
  std::string first;
  int characters;
};
WordOutline outline_of(std::string_view english);
