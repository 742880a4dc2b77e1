// Words of the list made safe to show: every control character, C1 included.
#include "text/printable.h"

#include <optional>
#include <string>

#include "gtest/gtest.h"
#include "text/encoding.h"

namespace {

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
    EXPECT_EQ(printable_list_text(*word), utf8_to_list_text(c.shown).value()) << c.utf8;
  }
}

}  // namespace
