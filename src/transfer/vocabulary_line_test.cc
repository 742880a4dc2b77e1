// Lines of plain-text vocabulary lists as word books, CET lists and study
// sites print them.
#include "transfer/vocabulary_line.h"

#include "gtest/gtest.h"

namespace {

TEST(VocabularyLineTest, TheShapesOfAnEntry) {
  const struct {
    const char* line;
    LineShape shape;
    const char* english;
    const char* meaning;
    bool phonetics;
  } cases[] = {
      {"abandon [əˈbændən] v. 放弃，抛弃", LineShape::kPair, "abandon", "v. 放弃，抛弃", true},
      {"1. ability n. 能力；才能", LineShape::kPair, "ability", "n. 能力；才能", false},
      {"apple 苹果", LineShape::kPair, "apple", "苹果", false},
      {"apple苹果", LineShape::kPair, "apple", "苹果", false},
      {"12、 absorb /əbˈzɔːb/ vt. 吸收", LineShape::kPair, "absorb", "vt. 吸收", true},
      {"12) abroad adv. 在国外", LineShape::kPair, "abroad", "adv. 在国外", false},
      {"(3) able adj. 能够的", LineShape::kPair, "able", "adj. 能够的", false},
      {"academic ˌækəˈdemɪk adj. 学术的", LineShape::kPair, "academic", "adj. 学术的", true},
      {"access ['ækses] n./v. 接近；通道", LineShape::kPair, "access", "n./v. 接近；通道", true},
      {"account ［əˈkaʊnt］ n.&v. 账户；说明", LineShape::kPair, "account", "n.&v. 账户；说明",
       true},
      {"abandon vt. & n. 放弃", LineShape::kPair, "abandon", "vt. & n. 放弃", false},
      {"apple - 苹果", LineShape::kPair, "apple", "苹果", false},
      {"apple: 苹果", LineShape::kPair, "apple", "苹果", false},
      {"apple：苹果", LineShape::kPair, "apple", "苹果", false},
      {"apple —— 苹果", LineShape::kPair, "apple", "苹果", false},
      {"3D adj. 三维的", LineShape::kPair, "3D", "adj. 三维的", false},
      {"T-shirt n. T恤衫", LineShape::kPair, "T-shirt", "n. T恤衫", false},
      {"o'clock adv. 点钟", LineShape::kPair, "o'clock", "adv. 点钟", false},
      {"\u3000 apple\t苹果 \u3000", LineShape::kPair, "apple", "苹果", false},
      {"apple （水果）苹果", LineShape::kPair, "apple", "（水果）苹果", false},
      // The meaning first.
      {"苹果 apple", LineShape::kPair, "apple", "苹果", false},
      {"5. 苹果，果实 apple", LineShape::kPair, "apple", "苹果，果实", false},
      {"期待 look forward to", LineShape::kPhrase, "look forward to", "期待", false},
      // Phrases cannot be one word in the list.
      {"look forward to 期待", LineShape::kPhrase, "look forward to", "期待", false},
      {"look after sb. 照顾某人", LineShape::kPhrase, "look after sb.", "照顾某人", false},
      {"a lot of [ə lɒt ɒv] 许多", LineShape::kPhrase, "a lot of", "许多", true},
      // No entry at all.
      {"", LineShape::kBlank, "", "", false},
      {" \t\u3000", LineShape::kBlank, "", "", false},
      {"Unit 3", LineShape::kNoChinese, "", "", false},
      {"A", LineShape::kNoChinese, "", "", false},
      {"apple [ˈæpl]", LineShape::kNoChinese, "", "", false},
      {"第三单元", LineShape::kNoEnglish, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const VocabularyLine line = read_vocabulary_line(c.line);
    EXPECT_EQ(line.shape, c.shape);
    EXPECT_EQ(line.english, c.english);
    EXPECT_EQ(line.meaning, c.meaning);
    EXPECT_EQ(line.phonetics, c.phonetics);
  }
}

TEST(VocabularyLineTest, PartsOfSpeech) {
  for (const char* mark : {"n.", "v.", "vt.", "ADJ.", "n./v.", "adj.&adv.", "n.,v.", "prep."}) {
    SCOPED_TRACE(mark);
    EXPECT_TRUE(is_part_of_speech(mark));
  }
  for (const char* word : {"n", "apple", "a", "Mr.", "sb.", "", "/", "n./apple"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(is_part_of_speech(word));
  }
}

TEST(VocabularyLineTest, PhoneticsAndNumbersAsWholeFields) {
  for (const char* field : {"[əˈbændən]", " /ˈæpl/ ", "əˈbændən", "［ə'kaunt］", "[ˈæpl]"}) {
    SCOPED_TRACE(field);
    EXPECT_TRUE(is_phonetics(field));
  }
  for (const char* field : {"apple", "[苹果]", "and/or", "[x] apple", "", "/ /"}) {
    SCOPED_TRACE(field);
    EXPECT_FALSE(is_phonetics(field));
  }
  EXPECT_TRUE(is_entry_number("12"));
  EXPECT_TRUE(is_entry_number(" 12. "));
  EXPECT_FALSE(is_entry_number("3D"));
  EXPECT_FALSE(is_entry_number("."));
}

}  // namespace
