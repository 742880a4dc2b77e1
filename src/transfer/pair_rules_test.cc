// Telling the English word from its meaning by script or by named columns,
// and the reasons a row gives no pair.
#include "transfer/pair_rules.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "text/tokenizer.h"

namespace {

using Fields = std::vector<std::string>;

TEST(PairRulesTest, ByScriptTheFieldWithChineseIsTheMeaning) {
  const struct {
    Fields fields;
    Refusal refusal;
    const char* english;
    const char* meaning;
  } cases[] = {
      {{"apple", "苹果"}, Refusal::kNone, "apple", "苹果"},
      {{"苹果", "apple"}, Refusal::kNone, "apple", "苹果"},
      {{" apple ", "", "\t苹果\r\n"}, Refusal::kNone, "apple", "苹果"},
      {{"T-shirt", "T恤衫"}, Refusal::kNone, "T-shirt", "T恤衫"},
      {{"café", "咖啡馆"}, Refusal::kNone, "café", "咖啡馆"},
      {{"apple"}, Refusal::kNoMeaning, "", ""},
      {{"apple", "ringo"}, Refusal::kSeveralEnglish, "", ""},
      {{"苹果"}, Refusal::kNoEnglish, "", ""},
      {{"苹果", "香蕉"}, Refusal::kSeveralMeanings, "", ""},
      // A phrase keeps its words apart with one ideographic space, whatever spaces it had.
      {{"ice cream", "冰淇淋"}, Refusal::kNone, "ice\u3000cream", "冰淇淋"},
      {{"ice\u00a0 cream", "冰淇淋"}, Refusal::kNone, "ice\u3000cream", "冰淇淋"},
      {{"look after sb.", "照顾某人"}, Refusal::kNone, "look\u3000after\u3000sb.", "照顾某人"},
      // Only English is English: no marks, phonetics, numbers or punctuation.
      {{"n.", "名词"}, Refusal::kNoEnglish, "", ""},
      {{"12 34", "数字"}, Refusal::kNotEnglish, "", ""},
      {{"●", "圆点"}, Refusal::kNotEnglish, "", ""},
      {{"wait, what", "等等"}, Refusal::kNotEnglish, "", ""},
      {{"-", "减号"}, Refusal::kNotEnglish, "", ""},
      {{"a.m.", "上午"}, Refusal::kNone, "a.m.", "上午"},
      {{"o\u2019clock", "点钟"}, Refusal::kNone, "o'clock", "点钟"},
      {{"MP3", "播放器"}, Refusal::kNone, "MP3", "播放器"},
      // Ligatures and full-width letters are plain letters; a capital that
      // only starts the cell goes, a name's stays.
      {{"\ufb01nancial", "金融的"}, Refusal::kNone, "financial", "金融的"},
      {{"\uff41\uff50\uff50\uff4c\uff45", "苹果"}, Refusal::kNone, "apple", "苹果"},
      {{"Sufficient", "足够的"}, Refusal::kNone, "sufficient", "足够的"},
      {{"Monday", "星期一"}, Refusal::kNone, "Monday", "星期一"},
      {{"English", "英语"}, Refusal::kNone, "English", "英语"},
      {{"CPU", "中央处理器"}, Refusal::kNone, "CPU", "中央处理器"},
      {{"iPhone", "苹果手机"}, Refusal::kNone, "iPhone", "苹果手机"},
      {{"A lot of", "许多"}, Refusal::kNone, "a\u3000lot\u3000of", "许多"},
      {{"I see", "我明白了"}, Refusal::kNone, "I\u3000see", "我明白了"},
      // Spaces in a meaning are folded, not refused.
      {{"wait", "等 一下"}, Refusal::kNone, "wait", "等一下"},
      {{"wait", "等\n一下"}, Refusal::kNone, "wait", "等；一下"},
      {{"wait", "等\u3000一下"}, Refusal::kNone, "wait", "等一下"},
      {{"abandon", "v. 放弃, 抛弃"}, Refusal::kNone, "abandon", "v.放弃,抛弃"},
      // Phonetics, entry numbers and part-of-speech marks are told by their sense.
      {{"12", "abandon", "[əˈbændən]", "放弃"}, Refusal::kNone, "abandon", "放弃"},
      {{"abandon", "v.", "放弃"}, Refusal::kNone, "abandon", "v.放弃"},
      {{"[əˈbændən]", "放弃"}, Refusal::kNoEnglish, "", ""},
      // Nothing that could reach a terminal as a command.
      {{"app\x1b[2Jle", "苹果"}, Refusal::kControlCharacter, "", ""},
      {{"apple", "苹\x7f果"}, Refusal::kControlCharacter, "", ""},
      {{"apple", "苹果\xc2\x9d"}, Refusal::kControlCharacter, "", ""},
      {{"apple\v", "苹果"}, Refusal::kControlCharacter, "", ""},
      {{"apple", "苹\v果"}, Refusal::kControlCharacter, "", ""},
      {{"apple", std::string(kMaxWordBytes, 'x') + "苹果"}, Refusal::kTooLong, "", ""},
      // Invisible marks copied from web pages go: no learner could type them,
      // and a direction override would turn what the terminal shows around.
      {{"apple\u200b", "\ufeff苹果"}, Refusal::kNone, "apple", "苹果"},
      {{"bo\u00adok", "书\u2060本"}, Refusal::kNone, "book", "书本"},
      {{"\u202edog\u202c", "\u200e狗\u2067"}, Refusal::kNone, "dog", "狗"},
      {{"\u200b", "苹果"}, Refusal::kNoEnglish, "", ""},
      // A joiner is part of an emoji and stays.
      {{"family", "家庭👨\u200d👩"}, Refusal::kNone, "family", "家庭👨\u200d👩"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields.size() > 0 ? c.fields[0].substr(0, 20) : "");
    const Pair pair = pick_pair(c.fields, Columns{});
    EXPECT_FALSE(pair.blank);
    EXPECT_EQ(pair.refusal, c.refusal);
    EXPECT_EQ(pair.english, c.english);
    EXPECT_EQ(pair.meaning, c.meaning);
  }
}

TEST(PairRulesTest, EmptyFieldsAloneAreNoRow) {
  // Columns named English then meaning, as a header row names them.
  Columns named;
  named.by_position = true;
  named.english = 0;
  named.meaning = 1;
  for (const Columns& columns : {Columns{}, named}) {
    SCOPED_TRACE(columns.by_position ? "named columns" : "columns by sense");
    EXPECT_TRUE(pick_pair({"", " ", "\t"}, columns).blank);
    // Shorter than the named columns, and what it has is empty.
    EXPECT_TRUE(pick_pair({""}, columns).blank);
  }
  // A word without its meaning is a row, refused.
  const Pair word_alone = pick_pair({"apple"}, named);
  EXPECT_FALSE(word_alone.blank);
  EXPECT_EQ(word_alone.refusal, Refusal::kNoMeaning);
}

TEST(PairRulesTest, NamedColumnsGoByPosition) {
  Columns columns;
  ASSERT_TRUE(read_column_names({" Chinese", "ENGLISH "}, OtherNames::kRefused, columns));
  EXPECT_TRUE(columns.by_position);
  EXPECT_EQ(columns.english, 1u);
  EXPECT_EQ(columns.meaning, 0u);
  const Pair cpu = pick_pair({"CPU", "CPU", "ignored"}, columns);
  EXPECT_EQ(cpu.refusal, Refusal::kNone);
  EXPECT_EQ(cpu.english, "CPU");
  EXPECT_EQ(pick_pair({"苹果"}, columns).refusal, Refusal::kNoEnglish);
  EXPECT_EQ(pick_pair({"", "apple"}, columns).refusal, Refusal::kNoMeaning);
}

TEST(PairRulesTest, ColumnNamesNeedBothColumns) {
  const struct {
    Fields names;
    bool others_allowed;
    bool named;
  } cases[] = {
      {{"英文", "中文"}, false, true},
      {{"Word", "Meaning", ""}, false, true},
      {{"Meaning", "Word", "Colour"}, true, true},
      {{"Meaning", "Word", "Colour"}, false, false},
      {{"Meaning", "Word", "Tags"}, false, true},
      {{"单词", "音标", "释义"}, false, true},
      {{"English", "English"}, false, false},
      {{"apple", "苹果"}, true, false},
      {{"Front", "Back"}, false, true},
      {{"Front", "Front"}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names[0] + "," + c.names[1]);
    Columns columns;
    EXPECT_EQ(read_column_names(
                  c.names, c.others_allowed ? OtherNames::kAllowed : OtherNames::kRefused, columns),
              c.named);
    EXPECT_EQ(columns.by_position, c.named);
  }
}

TEST(PairRulesTest, NamedColumnsLeaveOutPhoneticsAndTagsAndJoinPartsOfSpeech) {
  Columns columns;
  ASSERT_TRUE(
      read_column_names({"单词", "音标", "词性", "释义", "Tags"}, OtherNames::kRefused, columns));
  const Pair pair = pick_pair({"abandon", "[əˈbændən]", "v.", "放弃, 抛弃", "CET4 verb"}, columns);
  EXPECT_EQ(pair.refusal, Refusal::kNone);
  EXPECT_EQ(pair.english, "abandon");
  EXPECT_EQ(pair.meaning, "v.放弃,抛弃");
  EXPECT_EQ(pair.phonetics, "[əˈbændən]");
  EXPECT_EQ(pick_pair({"apple", "", "", "苹果", ""}, columns).phonetics, "");
  // A row of left-out columns alone is no row.
  EXPECT_TRUE(pick_pair({"", "[ˈæpl]", "", "", "fruit"}, columns).blank);
}

TEST(PairRulesTest, LeftOutColumnsAreNeitherWordNorMeaning) {
  Columns columns;
  columns.left_out = 1u << 2;
  const Pair pair = pick_pair({"apple", "苹果", "fruit food"}, columns);
  EXPECT_EQ(pair.refusal, Refusal::kNone);
  EXPECT_EQ(pair.english, "apple");
  EXPECT_EQ(pick_pair({"apple", "苹果", "fruit"}, Columns{}).refusal, Refusal::kSeveralEnglish);
}

}  // namespace
