// Line entry: empty lines, surrounding whitespace, CR LF, the end of input
// and lines past the limit.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_test_streams.h"
#include "gtest/gtest.h"

namespace {

// Gathers every line until read_line returns anything but kWord, so a too-long line ends the list
// just as the end of input does.
std::vector<std::string> all_lines(const std::string& input) {
  ScriptedConsole console(input);
  std::vector<std::string> lines;
  std::string holder;
  while (read_line(holder) == WordStatus::kWord) lines.push_back(holder);
  return lines;
}

TEST(LineEntryTest, OneLineEachTrimmed) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(all_lines("apple\n苹果\n"), (Lines{"apple", "苹果"}));
  // Blank lines come back as empty strings, leading blanks are skipped before reading, and
  // trailing ones (" \t" here) are popped off afterwards; "last" has no line break and still
  // counts.
  EXPECT_EQ(all_lines("\n\n  a b \t\nlast"), (Lines{"", "", "a b", "last"}));
  // '\r' is blank, so trimming removes it before each '\n', and a bare "\r\n" gives an empty line.
  EXPECT_EQ(all_lines("one\r\n\r\ntwo\r\n"), (Lines{"one", "", "two"}));
  // NUL is not blank, so it stays inside the line.
  EXPECT_EQ(all_lines(std::string("x\0y\n", 4)), (Lines{std::string("x\0y", 3)}));
  EXPECT_EQ(all_lines(""), Lines{});
}

TEST(LineEntryTest, EndOfInputLeavesTheHolderAsItWas) {
  ScriptedConsole console("last\n");
  std::string holder;
  ASSERT_EQ(read_line(holder), WordStatus::kWord);
  // At the end of input read_line returns before it clears the holder, so the previous answer
  // stays.
  EXPECT_EQ(read_line(holder), WordStatus::kEnded);
  EXPECT_EQ(holder, "last");
}

TEST(LineEntryTest, ALinePastTheLimitIsConsumedButNotKept) {
  const std::string longest(kMaxWordBytes, 'a');
  // The second line is kMaxWordBytes + 3 bytes, so it is over the limit.
  ScriptedConsole console(longest + "\n" + longest + "b c\nnext\n");
  std::string holder;
  ASSERT_EQ(read_line(holder), WordStatus::kWord);
  EXPECT_EQ(holder, longest);
  EXPECT_EQ(read_line(holder), WordStatus::kTooLong);
  // The holder was cleared before the bounded take, and the rest of that line is consumed, because
  // the next read gives "next".
  EXPECT_TRUE(holder.empty());
  ASSERT_EQ(read_line(holder), WordStatus::kWord);
  EXPECT_EQ(holder, "next");
}

}  // namespace
