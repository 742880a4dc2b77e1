// The words of a deck found by their English and by their meaning: a typed
// answer that is another word of the list, and meanings several words share.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "review/deck.h"
#include "text/text_index.h"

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
  // The index of the one word whose English is english; nullopt when none
  // is, or several are.
  std::optional<std::size_t> only_with_english(std::string_view english) const;

 private:
  // Calls visit with the index of each word whose English (or meaning) is
  // text, in list order, while visit returns true.
  template <typename Visit>
  void each_with_english(std::string_view text, Visit visit) const;
  template <typename Visit>
  void each_with_meaning(std::string_view text, Visit visit) const;

  const std::vector<DeckWord>& words_;
  // Entry i for words_[i]: a session starts over 10000 words, and small flat
  // tables touch far less memory than maps of lists.
  TextIndex by_english_;
  TextIndex by_meaning_;
};

// A word's outline for a hint: its first character and its length in
// characters, "b" and 3 for "big".
struct WordOutline {
  std::string first;
  int characters;
};
WordOutline outline_of(std::string_view english);
