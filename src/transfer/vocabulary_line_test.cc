// Lines of plain-text vocabulary lists as word books, CET lists and study
// sites print them.
#include "transfer/vocabulary_line.h"

#include "gtest/gtest.h"

namespace {

// Each case reads one line and checks its shape and fields; an empty expected string means that
// field must come back empty, so a kPair case with "" phonetics checks that none were found.
TEST(VocabularyLineTest, TheShapesOfAnEntry) {
  const struct {
    const char* line;
    LineShape shape;
    const char* english;
    const char* meaning;
    const char* phonetics;
  } cases[] = {
      {"abandon [əˈbændən] v. 放弃，抛弃", LineShape::kPair, "abandon", "v. 放弃，抛弃",
       "[əˈbændən]"},
      {"1. ability n. 能力；才能", LineShape::kPair, "ability", "n. 能力；才能", ""},
      {"apple 苹果", LineShape::kPair, "apple", "苹果", ""},
      {"apple苹果", LineShape::kPair, "apple", "苹果", ""},
      {"12、 absorb /əbˈzɔːb/ vt. 吸收", LineShape::kPair, "absorb", "vt. 吸收", "/əbˈzɔːb/"},
      {"12) abroad adv. 在国外", LineShape::kPair, "abroad", "adv. 在国外", ""},
      {"(3) able adj. 能够的", LineShape::kPair, "able", "adj. 能够的", ""},
      {"academic ˌækəˈdemɪk adj. 学术的", LineShape::kPair, "academic", "adj. 学术的",
       "ˌækəˈdemɪk"},
      {"access ['ækses] n./v. 接近；通道", LineShape::kPair, "access", "n./v. 接近；通道",
       "['ækses]"},
      {"account ［əˈkaʊnt］ n.&v. 账户；说明", LineShape::kPair, "account", "n.&v. 账户；说明",
       "［əˈkaʊnt］"},
      {"abolish 英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ] vt. 废除", LineShape::kPair, "abolish", "vt. 废除",
       "英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]"},
      {"abandon vt. & n. 放弃", LineShape::kPair, "abandon", "vt. & n. 放弃", ""},
      {"apple - 苹果", LineShape::kPair, "apple", "苹果", ""},
      {"apple: 苹果", LineShape::kPair, "apple", "苹果", ""},
      {"apple：苹果", LineShape::kPair, "apple", "苹果", ""},
      {"apple —— 苹果", LineShape::kPair, "apple", "苹果", ""},
      {"3D adj. 三维的", LineShape::kPair, "3D", "adj. 三维的", ""},
      {"T-shirt n. T恤衫", LineShape::kPair, "T-shirt", "n. T恤衫", ""},
      {"o'clock adv. 点钟", LineShape::kPair, "o'clock", "adv. 点钟", ""},
      {"\u3000 apple\t苹果 \u3000", LineShape::kPair, "apple", "苹果", ""},
      {"apple （水果）苹果", LineShape::kPair, "apple", "（水果）苹果", ""},
      // Bullets, marks and circled numbers are marks of the list, as numbers are.
      {"- gum 口香糖", LineShape::kPair, "gum", "口香糖", ""},
      {"* fig n. 无花果", LineShape::kPair, "fig", "n. 无花果", ""},
      {"• apple 苹果", LineShape::kPair, "apple", "苹果", ""},
      {"①cat 猫", LineShape::kPair, "cat", "猫", ""},
      {"１２．apple 苹果", LineShape::kPair, "apple", "苹果", ""},
      {"（３）book 书", LineShape::kPair, "book", "书", ""},
      {"⑫ dog 狗", LineShape::kPair, "dog", "狗", ""},
      {"-ism n. 主义", LineShape::kPair, "-ism", "n. 主义", ""},
      {"●  grateful adj. 感激的", LineShape::kPair, "grateful", "adj. 感激的", ""},
      {"●\ttolerate vt. 容忍", LineShape::kPair, "tolerate", "vt. 容忍", ""},
      {"※ vivid adj. 生动的", LineShape::kPair, "vivid", "adj. 生动的", ""},
      {"▲abandon v. 放弃", LineShape::kPair, "abandon", "v. 放弃", ""},
      {"★★ campus n. 校园", LineShape::kPair, "campus", "n. 校园", ""},
      {"√ sufficient adj. 足够的", LineShape::kPair, "sufficient", "adj. 足够的", ""},
      // Letters as a PDF or an input method gives them, and a capital only
      // because the line starts there.
      {"ﬁnancial adj. 金融的", LineShape::kPair, "financial", "adj. 金融的", ""},
      {"ｖｉｖｉｄ 生动的", LineShape::kPair, "vivid", "生动的", ""},
      {"Sufficient adj. 足够的", LineShape::kPair, "sufficient", "adj. 足够的", ""},
      {"Monday n. 星期一", LineShape::kPair, "Monday", "n. 星期一", ""},
      // A byte order mark left inside a joined file, and other invisible marks, are nothing.
      {"\ufeffcat 猫", LineShape::kPair, "cat", "猫", ""},
      {"\u200b苹果\u200b apple", LineShape::kPair, "apple", "苹果", ""},
      // Written close up, a bracket opens the meaning and "=" separates.
      {"banana(香蕉)", LineShape::kPair, "banana", "(香蕉)", ""},
      {"banana (n.)香蕉", LineShape::kPair, "banana", "(n.)香蕉", ""},
      {"egg=蛋", LineShape::kPair, "egg", "蛋", ""},
      {"egg = 蛋", LineShape::kPair, "egg", "蛋", ""},
      // The meaning first.
      {"苹果 apple", LineShape::kPair, "apple", "苹果", ""},
      {"5. 苹果，果实 apple", LineShape::kPair, "apple", "苹果，果实", ""},
      // Phrases, their words joined by an ideographic space.
      {"期待 look forward to", LineShape::kPair, "look\u3000forward\u3000to", "期待", ""},
      {"look forward to 期待", LineShape::kPair, "look\u3000forward\u3000to", "期待", ""},
      {"2. give  up 放弃", LineShape::kPair, "give\u3000up", "放弃", ""},
      {"look after sb. 照顾某人", LineShape::kPair, "look\u3000after\u3000sb.", "照顾某人", ""},
      {"a lot of [ə lɒt ɒv] 许多", LineShape::kPair, "a\u3000lot\u3000of", "许多", "[ə lɒt ɒv]"},
      // What comes under an entry.
      {"n. 放任，放纵", LineShape::kSense, "", "n. 放任，放纵", ""},
      {"vt.废除", LineShape::kSense, "", "vt.废除", ""},
      {"解力的", LineShape::kChineseOnly, "", "解力的", ""},
      {"英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]", LineShape::kPhonetics, "", "", ""},
      {"/ˈæpl/", LineShape::kPhonetics, "", "", ""},
      {"abandon", LineShape::kBareEnglish, "abandon", "", ""},
      {"give up", LineShape::kBareEnglish, "give\u3000up", "", ""},
      {"apple [ˈæpl]", LineShape::kBareEnglish, "apple", "", "[ˈæpl]"},
      {"例：He gave up smoking. 他戒烟了。", LineShape::kExample, "", "", ""},
      {"e.g. a vivid description", LineShape::kExample, "", "", ""},
      {"—— It is evident. 显然如此。", LineShape::kExample, "", "", ""},
      {"Regular exercise will benefit your health.", LineShape::kExample, "", "", ""},
      {"We are short of money. 我们缺钱。", LineShape::kExample, "", "", ""},
      // Headings, titles and page lines.
      {"", LineShape::kBlank, "", "", ""},
      {" \t\u3000", LineShape::kBlank, "", "", ""},
      {"Unit 3", LineShape::kHeading, "", "", ""},
      {"Unit 2 School Life 学校生活", LineShape::kHeading, "", "", ""},
      {"Word List 1", LineShape::kHeading, "", "", ""},
      {"Lesson III", LineShape::kHeading, "", "", ""},
      {"第 2 页", LineShape::kHeading, "", "", ""},
      {"第三单元", LineShape::kHeading, "", "", ""},
      {"二、重点短语", LineShape::kHeading, "", "", ""},
      {"— 1 —", LineShape::kHeading, "", "", ""},
      {"- 12 -", LineShape::kHeading, "", "", ""},
      {"Page 3 of 20", LineShape::kHeading, "", "", ""},
      {"CET-6", LineShape::kHeading, "", "", ""},
      {"CET-6 核心词汇", LineShape::kHeading, "", "", ""},
      {"A 字母开头的单词", LineShape::kHeading, "", "", ""},
      // Something in the English's place that is no English.
      {"a+b 加", LineShape::kNotEnglish, "a+b", "加", ""},
  };
  // One loop covers every case, so SCOPED_TRACE below names the failing line; english and
  // phonetics are compared whatever the shape.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const VocabularyLine line = read_vocabulary_line(c.line);
    EXPECT_EQ(line.shape, c.shape);
    EXPECT_EQ(line.english, c.english);
    // Example and phonetics lines are expected to keep their text in note, so their meaning column
    // is left empty and not compared; only a non-empty note is required of them.
    if (c.shape != LineShape::kExample && c.shape != LineShape::kPhonetics) {
      EXPECT_EQ(line.meaning, c.meaning);
    } else {
      EXPECT_FALSE(line.note.empty());
    }
    // Phonetics here are only those read beside a word: a line that is nothing but phonetics, such
    // as "/ˈæpl/", expects this field empty.
    EXPECT_EQ(line.phonetics, c.phonetics);
  }
}

// A second part-of-speech mark after a meaning gets a full-width semicolon before it, the spaces
// before it dropped: "n. 酸 adj. 酸的" becomes "n. 酸；adj. 酸的". A meaning with one mark, or a lone "a"
// with no dot, comes back unchanged.
TEST(VocabularyLineTest, SensesStandApart) {
  EXPECT_EQ(senses_apart("n. 酸 adj. 酸的"), "n. 酸；adj. 酸的");
  EXPECT_EQ(senses_apart("n. 好处，利益  v.有益于"), "n. 好处，利益；v.有益于");
  EXPECT_EQ(senses_apart("v. 放弃, 抛弃"), "v. 放弃, 抛弃");
  EXPECT_EQ(senses_apart("做 a 的事"), "做 a 的事");
}

// Marks pass in lower or upper case and joined by "/", "&" or ","; a letter without its dot,
// "Mr.", "sb.", an empty string, a bare "/" and a join with a non-mark such as "n./apple" do not.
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

// is_phonetics judges the whole field, spaces around it allowed: brackets of either width, slashes
// or a bare IPA run pass, while Chinese in brackets, a slash between words, text after the
// brackets, an empty field and slashes around a space fail.
TEST(VocabularyLineTest, PhoneticsAndNumbersAsWholeFields) {
  for (const char* field : {"[əˈbændən]", " /ˈæpl/ ", "əˈbændən", "［ə'kaunt］", "[ˈæpl]"}) {
    SCOPED_TRACE(field);
    EXPECT_TRUE(is_phonetics(field));
  }
  for (const char* field : {"apple", "[苹果]", "and/or", "[x] apple", "", "/ /"}) {
    SCOPED_TRACE(field);
    EXPECT_FALSE(is_phonetics(field));
  }
  // Digits with an optional dot and spaces around count as an entry number; digits joined to
  // letters ("3D") or a dot with no digits do not.
  EXPECT_TRUE(is_entry_number("12"));
  EXPECT_TRUE(is_entry_number(" 12. "));
  EXPECT_FALSE(is_entry_number("3D"));
  EXPECT_FALSE(is_entry_number("."));
}

}  // namespace
