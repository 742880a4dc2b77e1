// Word entry on odd input: blank lines, several words a line, any whitespace,
// raw bytes, and the end of input.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_test_streams.h"
#include "gtest/gtest.h"

namespace {

// Collects words until read_word reports anything but kWord, so kTooLong and kEnded both stop the
// collection.
std::vector<std::string> all_words(const std::string& input) {
  ScriptedConsole console(input);
  std::vector<std::string> words;
  std::string holder;
  while (read_word(holder) == WordStatus::kWord) words.push_back(holder);
  return words;
}

TEST(WordEntryTest, SplitsOnAnyWhitespace) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(all_words("苹果 apple\n"), (Words{"苹果", "apple"}));
  EXPECT_EQ(all_words("\n\n  苹果\n\napple\n"), (Words{"苹果", "apple"}));
  EXPECT_EQ(all_words("a\r\nb\tc\vd\fe"), (Words{"a", "b", "c", "d", "e"}));
  // A NUL byte stays inside its word, and a lone 0xff byte is a word of its own: only whitespace
  // splits.
  EXPECT_EQ(all_words(std::string("\xb9\xfb\x00z \xff", 6)),
            (Words{std::string("\xb9\xfb\x00z", 4), "\xff"}));
  EXPECT_EQ(all_words(""), Words{});
  EXPECT_EQ(all_words(" \n\r\n\t"), Words{});
}

// After kEnded the holder still has the last word read, so a caller must go by the status and not
// by the holder.
TEST(WordEntryTest, EndOfInputLeavesTheHolderAsItWas) {
  ScriptedConsole console("last");
  std::string holder;
  ASSERT_EQ(read_word(holder), WordStatus::kWord);
  EXPECT_EQ(holder, "last");
  EXPECT_EQ(read_word(holder), WordStatus::kEnded);
  EXPECT_EQ(holder, "last");
}

// A word of exactly kMaxWordBytes is kept; one byte more gives kTooLong with an empty holder, and
// the rest of that word is consumed, so the next call returns the word after it.
TEST(WordEntryTest, AWordPastTheLimitIsConsumedButNotKept) {
  const std::string longest(kMaxWordBytes, 'a');
  ScriptedConsole console(longest + " " + longest + "b next");
  std::string holder;
  ASSERT_EQ(read_word(holder), WordStatus::kWord);
  EXPECT_EQ(holder, longest);
  EXPECT_EQ(read_word(holder), WordStatus::kTooLong);
  EXPECT_TRUE(holder.empty());
  ASSERT_EQ(read_word(holder), WordStatus::kWord);
  EXPECT_EQ(holder, "next");
}

}  // namespace
