// What a typed answer is among the words of a list, and the outline a hint
// gives of a word.
#include "review/word_lookup.h"

#include "gtest/gtest.h"

namespace {

// The pairs keep their order, so each word's deck index is its place in the list, counting from 0.
std::vector<DeckWord> words_of(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  std::vector<DeckWord> words;
  int slot = 0;
  for (const auto& [english, chinese] : pairs)
    words.push_back({++slot, english, chinese, Card(), 0});
  return words;
}

TEST(WordLookupTest, TellsWhatATypedAnswerIs) {
  // Two words share 大. "light" appears twice (4 and 5) with different meanings, and "bright"
  // shares 光 with the second one, so every TypedMatch kind can occur.
  const std::vector<DeckWord> words = words_of({{"big", "大"},
                                                {"large", "大"},
                                                {"effect", "效果"},
                                                {"affect", "影响"},
                                                {"light", "轻"},
                                                {"light", "光"},
                                                {"bright", "光"},
                                                {"0", "零"}});
  const WordLookup lookup(words);
  // For asked 2 and "light", neither light means 效果, so the first in list order (4) is kept. For
  // asked 6, index 4 is first recorded as kOtherWord, then 5 matches 光 and replaces it.
  const struct {
    std::size_t asked;
    const char* typed;
    TypedMatch::Kind kind;
    std::size_t word;
  } kCases[] = {
      {0, "big", TypedMatch::kAsked, 0},
      {0, "large", TypedMatch::kSameMeaning, 1},
      {1, "big", TypedMatch::kSameMeaning, 0},
      {2, "affect", TypedMatch::kOtherWord, 3},
      {3, "effect", TypedMatch::kOtherWord, 2},
      {2, "light", TypedMatch::kOtherWord, 4},  // the first of its meanings
      {5, "light", TypedMatch::kAsked, 5},
      {6, "light", TypedMatch::kSameMeaning, 5},  // the one with the meaning shown
      {4, "bright", TypedMatch::kOtherWord, 6},
      {7, "0", TypedMatch::kAsked, 7},
      {0, "Large", TypedMatch::kNoWord, 0},  // only the exact word
      {0, "", TypedMatch::kNoWord, 0},
      {0, "大", TypedMatch::kNoWord, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.typed) + " for " + std::string(words[c.asked].english));
    const TypedMatch match = lookup.match(c.asked, c.typed);
    EXPECT_EQ(match.kind, c.kind);
    // match.word carries an index only for these two kinds, so it is checked only for them.
    if (c.kind == TypedMatch::kSameMeaning || c.kind == TypedMatch::kOtherWord) {
      EXPECT_EQ(match.word, c.word);
    }
  }
  // Words 0 and 1 share 大, and 5 shares 光 with 6. Word 2 is the only 效果, and word 4 is the only 轻
  // even though its English is shared.
  EXPECT_TRUE(lookup.meaning_shared(0));
  EXPECT_TRUE(lookup.meaning_shared(1));
  EXPECT_FALSE(lookup.meaning_shared(2));
  EXPECT_FALSE(lookup.meaning_shared(4));
  EXPECT_TRUE(lookup.meaning_shared(5));
}

TEST(WordLookupTest, OutlinesCountCharacters) {
  const struct {
    const char* english;
    const char* first;
    int characters;
  } kCases[] = {{"big", "b", 3}, {"café", "c", 4}, {"éclair", "é", 6}, {"I", "I", 1}};
  for (const auto& c : kCases) {
    // "café" counts é as one character, giving 4. "éclair" must give the whole two-byte é as its
    // first character.
    const WordOutline outline = outline_of(c.english);
    EXPECT_EQ(outline.first, c.first) << c.english;
    EXPECT_EQ(outline.characters, c.characters) << c.english;
  }
}

}  // namespace
