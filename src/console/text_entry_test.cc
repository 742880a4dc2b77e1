// Line entry and word entry on the same odd input: blank lines, surrounding
// and inner whitespace, CR LF, raw bytes, the end of input and entries past
// the limit.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_test_streams.h"
#include "gtest/gtest.h"

namespace {

using Items = std::vector<std::string>;

// One kind of entry, so that each test below runs the same input through line entry and word
// entry.
struct Entry {
  const char* name;
  WordStatus (*read)(std::string&);
  const char* separator;   // what ends one entry
  const char* past_limit;  // what makes the longest entry one byte too long, and more
};
// A line keeps its inner space, so "b c" makes one line too long. For words a space would end the
// entry, so only "b" is added.
const Entry kEntries[] = {{"line", read_line, "\n", "b c"}, {"word", read_word, " ", "b"}};

// The same collection as a bare loop: it stops at the first status other than kWord.
Items all_items(const Entry& entry, const std::string& input) {
  ScriptedConsole console(input);
  Items items;
  std::string holder;
  while (entry.read(holder) == WordStatus::kWord) items.push_back(holder);
  return items;
}

// Tab, vertical tab and form feed are all blank. Words split at each of them, while a line keeps
// them inside and trims only its ends. NUL and bytes above 0x7f are not blank, so only the space
// splits the raw-byte case. In " \n\r\n\t" each of the three segments trims to an empty line,
// while word entry finds nothing.
TEST(TextEntryTest, LinesAreTrimmedAndWordsSplitOnAnyWhitespace) {
  const struct {
    std::string input;
    Items lines;
    Items words;
  } cases[] = {
      {"apple\n苹果\n", {"apple", "苹果"}, {"apple", "苹果"}},
      {"苹果 apple\n", {"苹果 apple"}, {"苹果", "apple"}},
      {"\n\n  a b \t\nlast", {"", "", "a b", "last"}, {"a", "b", "last"}},
      {"one\r\n\r\ntwo\r\n", {"one", "", "two"}, {"one", "two"}},
      {"a\r\nb\tc\vd\fe", {"a", "b\tc\vd\fe"}, {"a", "b", "c", "d", "e"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}, {std::string("x\0y", 3)}},
      {std::string("\xb9\xfb\x00z \xff", 6),
       {std::string("\xb9\xfb\x00z \xff", 6)},
       {std::string("\xb9\xfb\x00z", 4), "\xff"}},
      {"", {}, {}},
      {" \n\r\n\t", {"", "", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    EXPECT_EQ(all_items(kEntries[0], c.input), c.lines);
    EXPECT_EQ(all_items(kEntries[1], c.input), c.words);
  }
}

TEST(TextEntryTest, EndOfInputLeavesTheHolderAsItWas) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    ScriptedConsole console("last");
    std::string holder;
    ASSERT_EQ(entry.read(holder), WordStatus::kWord);
    EXPECT_EQ(holder, "last");
    // Both entries return before touching the holder once the input has ended.
    EXPECT_EQ(entry.read(holder), WordStatus::kEnded);
    EXPECT_EQ(holder, "last");
  }
}

TEST(TextEntryTest, AnEntryPastTheLimitIsConsumedButNotKept) {
  const std::string longest(kMaxWordBytes, 'a');
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    // The input is the longest allowed entry, then one past the limit, then "next", each closed by
    // the entry's own separator.
    ScriptedConsole console(longest + entry.separator + longest + entry.past_limit +
                            entry.separator + "next" + entry.separator);
    std::string holder;
    ASSERT_EQ(entry.read(holder), WordStatus::kWord);
    EXPECT_EQ(holder, longest);
    // The too-long entry is reported with an empty holder and consumed up to its separator, so the
    // following read starts cleanly at "next".
    EXPECT_EQ(entry.read(holder), WordStatus::kTooLong);
    EXPECT_TRUE(holder.empty());
    ASSERT_EQ(entry.read(holder), WordStatus::kWord);
    EXPECT_EQ(holder, "next");
  }
}

}  // namespace
