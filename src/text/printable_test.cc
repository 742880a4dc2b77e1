// Text made safe to show: every control character, C1 included where text is UTF-8.
#include "text/printable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/encoding.h"

namespace {

TEST(PrintableTest, ControlCharactersShowAsQuestionMarks) {
  EXPECT_EQ(printable("a\x1b]0;t\x07"
                      "b\nc\x7f"),
            "a?]0;t?b?c?");
  EXPECT_EQ(printable("单词 表.csv"), "单词 表.csv");
}

TEST(PrintableTest, C1ControlsShowAsQuestionMarksWhereTheListIsUtf8) {
  // U+009B is a terminal's one-character CSI; in GBK the same two bytes are a
  // Chinese character and stay.
  const bool utf8 = list_text_to_utf8("\xc2\x9b") == std::string("\xc2\x9b");
  EXPECT_EQ(printable("a\xc2\x9b"
                      "2Jb\xc2\x80"),
            utf8 ? "a?2Jb?"
                 : "a\xc2\x9b"
                   "2Jb\xc2\x80");
  // Other characters led by the same byte are no controls.
  EXPECT_EQ(printable("\xc2\xa9\xc2\xa0"), "\xc2\xa9\xc2\xa0");
}

TEST(PrintableTest, ListWordsShowEveryControlCharacterAsAQuestionMark) {
  const struct {
    const char* utf8;
    const char* shown;
  } kCases[] = {
      {"a\x1b[2Jb", "a?[2Jb"},
      {"del\x7f", "del?"},
      {"x\xc2\x9b"
       "31my",
       "x?31my"},  // U+009B starts an escape sequence on many terminals
      {"\xc2\x85\xc2\x9f", "??"},
      {"caf\xc3\xa9 书", "caf\xc3\xa9 书"},
  };
  for (const auto& c : kCases) {
    // A character the list's encoding cannot hold never reaches a word.
    const std::optional<std::string> word = utf8_to_list_text(c.utf8);
    if (!word) continue;
    EXPECT_EQ(printable(*word), utf8_to_list_text(c.shown).value()) << c.utf8;
  }
}

}  // namespace
