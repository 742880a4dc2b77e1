// The tokens of vocabulary lines, each kind on the lines that hold it.
#include "transfer/vocabulary_tokens.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

struct Seen {
  TokenKind kind;
  std::string text;
  bool operator==(const Seen& other) const { return kind == other.kind && text == other.text; }
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << static_cast<int>(seen.kind) << " [" << seen.text << "]";
}

// The number, the head word and then every token to the end of the line.
std::vector<Seen> tokens_of(const std::string& line) {
  VocabularyLexer lexer(line);
  std::vector<Seen> seen;
  const VocabularyToken number = lexer.number();
  if (number.kind != TokenKind::kEnd) seen.push_back({number.kind, std::string(number.text)});
  const VocabularyToken head = lexer.head();
  seen.push_back({head.kind, std::string(head.text)});
  for (VocabularyToken token = lexer.next(); token.kind != TokenKind::kEnd; token = lexer.next()) {
    EXPECT_EQ(line.substr(token.start, token.text.size()), token.text);
    seen.push_back({token.kind, std::string(token.text)});
  }
  return seen;
}

constexpr TokenKind kNumber = TokenKind::kNumber;
constexpr TokenKind kWord = TokenKind::kWord;
constexpr TokenKind kAccent = TokenKind::kAccent;
constexpr TokenKind kPhonetics = TokenKind::kPhonetics;
constexpr TokenKind kIpa = TokenKind::kIpa;
constexpr TokenKind kPartOfSpeech = TokenKind::kPartOfSpeech;
constexpr TokenKind kSeparator = TokenKind::kSeparator;
constexpr TokenKind kWide = TokenKind::kWide;
constexpr TokenKind kOther = TokenKind::kOther;

TEST(VocabularyTokensTest, EveryKindOfToken) {
  const struct {
    const char* line;
    std::vector<Seen> tokens;
  } cases[] = {
      {"12. abandon [əˈbændən] v. 放弃，抛弃",
       {{kNumber, "12."},
        {kWord, "abandon"},
        {kPhonetics, "[əˈbændən]"},
        {kPartOfSpeech, "v."},
        {kWide, "放弃，抛弃"}}},
      {"(3) look after sb. 照顾",
       {{kNumber, "(3)"}, {kWord, "look"}, {kWord, "after"}, {kWord, "sb."}, {kWide, "照顾"}}},
      {"①cat 猫", {{kNumber, "①"}, {kWord, "cat"}, {kWide, "猫"}}},
      {"★★ campus", {{kNumber, "★★"}, {kWord, "campus"}}},
      {"- gum", {{kNumber, "-"}, {kWord, "gum"}}},
      // No number: a suffix, a word starting with a digit.
      {"-ism n.", {{kWord, "-ism"}, {kPartOfSpeech, "n."}}},
      {"3D adj.", {{kWord, "3D"}, {kPartOfSpeech, "adj."}}},
      {"abolish 英 [əˈbɒlɪʃ] 美：/əˈbɑːlɪʃ/",
       {{kWord, "abolish"},
        {kAccent, "英"},
        {kPhonetics, "[əˈbɒlɪʃ]"},
        {kAccent, "美："},
        {kPhonetics, "/əˈbɑːlɪʃ/"}}},
      {"academic ˌækəˈdemɪk adj.",
       {{kWord, "academic"}, {kIpa, "ˌækəˈdemɪk"}, {kPartOfSpeech, "adj."}}},
      {"apple - 苹果", {{kWord, "apple"}, {kSeparator, "-"}, {kWide, "苹果"}}},
      {"apple —— 苹果", {{kWord, "apple"}, {kSeparator, "——"}, {kWide, "苹果"}}},
      // The head word ends at '[' and gives "(" to the meaning, ":,;=" passed.
      {"apple[ˈæpl]", {{kWord, "apple"}, {kPhonetics, "[ˈæpl]"}}},
      {"banana(香蕉)", {{kWord, "banana"}, {kOther, "("}, {kWide, "香蕉"}, {kOther, ")"}}},
      {"egg=蛋", {{kWord, "egg"}, {kWide, "蛋"}}},
      {"ice cream, 冰淇淋", {{kWord, "ice"}, {kWord, "cream,"}, {kWide, "冰淇淋"}}},
      {"vt.废除", {{kPartOfSpeech, "vt."}, {kWide, "废除"}}},
      {"苹果 apple", {{kWide, "苹果"}, {kWord, "apple"}}},
      // The head is never an accent mark: a line that starts with one starts with its meaning.
      {"英 [ˈæpl] apple", {{kWide, "英"}, {kPhonetics, "[ˈæpl]"}, {kWord, "apple"}}},
      // A run that starts with no letter or digit, past the head word.
      {"a +b (n.)", {{kWord, "a"}, {kOther, "+b"}, {kOther, "(n.)"}}},
      // An accent mark without phonetics after it is no accent.
      {"UK US 英国", {{kWord, "UK"}, {kWord, "US"}, {kWide, "英国"}}},
      {"", {{kWord, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(tokens_of(c.line), c.tokens);
  }
}

}  // namespace
