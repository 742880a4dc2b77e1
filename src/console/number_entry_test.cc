// Number entry on odd input: what it yields and what it leaves for the next entry.
#include <climits>

#include "console/console.h"
#include "console/console_test_streams.h"
#include "gtest/gtest.h"

namespace {

// Each case runs read_number on its input, then a word entry shows what the number left unread.
struct NumberCase {
  const char* input;
  NumberEntry::Status status;
  int value;
  const char* next_word;  // what a word entry then reads; nullptr: input ended
};

// Trace " \n\n\t 42x\n": the blanks and line breaks are skipped, 4 and 2 build 42, and 'x' is
// ungotten for the word. "2147483648" stays within the accumulation bound INT_MAX + 1, but it is
// positive, so it is out of range and yields INT_MAX. In "- 5" the sign is taken, then the space
// is no digit: no number, and the '-' is gone while "5" remains. The long run of nines is read to
// its end after overflow, so " z" is left.
const NumberCase kNumberCases[] = {
    {"5\n", NumberEntry::kNumber, 5, nullptr},
    {" \n\n\t 42x\n", NumberEntry::kNumber, 42, "x"},
    {"0 3\n", NumberEntry::kNumber, 0, "3"},
    {"-7", NumberEntry::kNumber, -7, nullptr},
    {"+3 rest", NumberEntry::kNumber, 3, "rest"},
    {"007", NumberEntry::kNumber, 7, nullptr},
    {"2147483647", NumberEntry::kNumber, INT_MAX, nullptr},
    {"-2147483648", NumberEntry::kNumber, INT_MIN, nullptr},
    {"2147483648", NumberEntry::kOutOfRange, INT_MAX, nullptr},
    {"-2147483649", NumberEntry::kOutOfRange, INT_MIN, nullptr},
    {"99999999999999999999999999 z", NumberEntry::kOutOfRange, INT_MAX, "z"},
    {"苹果\n", NumberEntry::kNoNumber, 0, "苹果"},
    {"abc", NumberEntry::kNoNumber, 0, "abc"},
    {"- 5", NumberEntry::kNoNumber, 0, "5"},
    {"", NumberEntry::kEnded, 0, nullptr},
    {" \r\n \n", NumberEntry::kEnded, 0, nullptr},
};

TEST(NumberEntryTest, ReadsLikeTheConsoleAndLeavesTheRest) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.input);
    ScriptedConsole console(c.input);
    const NumberEntry entry = read_number();
    EXPECT_EQ(entry.status, c.status);
    EXPECT_EQ(entry.value, c.value);
    // The sentinel shows that a word entry at the end of input leaves its holder as it was.
    std::string next = "untouched";
    const bool got = read_word(next) == WordStatus::kWord;
    EXPECT_EQ(got, c.next_word != nullptr);
    EXPECT_EQ(next, c.next_word != nullptr ? c.next_word : "untouched");
  }
}

TEST(NumberEntryTest, RecoveringDropsTheRestOfABadLineOnly) {
  // "我知道" is no number, so the rest of its line, "apple" included, is dropped. "2x" is a number
  // and keeps 'x', which the next read refuses before dropping the rest of that line. " junk" goes
  // with the out-of-range line, and then 4 is read and the input ends.
  ScriptedConsole console("我知道 apple\n1\n2x\n99999999999 junk\n4\n");
  EXPECT_EQ(read_number_and_recover().status, NumberEntry::kNoNumber);
  NumberEntry entry = read_number_and_recover();
  EXPECT_EQ(entry.status, NumberEntry::kNumber);
  EXPECT_EQ(entry.value, 1);
  // A good number keeps what was typed after it.
  EXPECT_EQ(read_number_and_recover().value, 2);
  EXPECT_EQ(read_number_and_recover().status, NumberEntry::kNoNumber);
  EXPECT_EQ(read_number_and_recover().status, NumberEntry::kOutOfRange);
  entry = read_number_and_recover();
  EXPECT_EQ(entry.status, NumberEntry::kNumber);
  EXPECT_EQ(entry.value, 4);
  EXPECT_EQ(read_number_and_recover().status, NumberEntry::kEnded);
}

}  // namespace
