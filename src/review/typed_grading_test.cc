// The grading table: what is right, what is a near miss and where, and what
// is wrong.
#include "review/typed_grading.h"

#include "gtest/gtest.h"

namespace {

struct Case {
  const char* typed;
  const char* right;
  Grade grade;
  Miss miss;
  int position;
  const char* letter;
};

TEST(TypedGradingTest, GradesByTheTable) {
  const Case kCases[] = {
      {"apple", "apple", kGood, Miss::kNone, 0, ""},
      {"Apple", "apple", kHard, Miss::kLetterCase, 0, ""},
      {"APPLE", "apple", kHard, Miss::kLetterCase, 0, ""},
      {"ox", "OX", kHard, Miss::kLetterCase, 0, ""},  // case counts in short words too
      {"apxle", "apple", kHard, Miss::kWrongLetter, 3, "p"},
      {"xpple", "apple", kHard, Miss::kWrongLetter, 1, "a"},
      {"apple", "appla", kHard, Miss::kWrongLetter, 5, "a"},
      {"aple", "apple", kHard, Miss::kMissingLetter, 3, "p"},
      {"pple", "apple", kHard, Miss::kMissingLetter, 1, "a"},
      {"appl", "apple", kHard, Miss::kMissingLetter, 5, "e"},
      {"appple", "apple", kHard, Miss::kExtraLetter, 4, "p"},  // where the words first differ
      {"applex", "apple", kHard, Miss::kExtraLetter, 6, "x"},
      {"xapple", "apple", kHard, Miss::kExtraLetter, 1, "x"},
      {"bot", "boat", kHard, Miss::kMissingLetter, 3, "a"},  // 4 letters: near misses count
      {"cafe", "café", kHard, Miss::kWrongLetter, 4, "é"},   // characters, not bytes
      {"cafés", "café", kHard, Miss::kExtraLetter, 5, "s"},
      {"caf", "café", kHard, Miss::kMissingLetter, 4, "é"},
      {"appel", "apple", kAgain, Miss::kNone, 0, ""},  // two letters swapped: two edits
      {"apxxe", "apple", kAgain, Miss::kNone, 0, ""},
      {"Aple", "apple", kAgain, Miss::kNone, 0, ""},  // a case difference and an edit
      {"ape", "apple", kAgain, Miss::kNone, 0, ""},
      {"cot", "cat", kAgain, Miss::kNone, 0, ""},  // under 4 letters: no edit allowed
      {"ca", "cat", kAgain, Miss::kNone, 0, ""},
      {"cats", "cat", kAgain, Miss::kNone, 0, ""},
      {"", "apple", kAgain, Miss::kNone, 0, ""},
      {"pear", "apple", kAgain, Miss::kNone, 0, ""},
      {"appl\xff", "apple", kAgain, Miss::kNone, 0, ""},  // not UTF-8
      {"苹果", "苹果", kGood, Miss::kNone, 0, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.typed) + " for " + c.right);
    const TypedGrade got = grade_typed(c.typed, c.right);
    EXPECT_EQ(got.grade, c.grade);
    EXPECT_EQ(got.miss, c.miss);
    EXPECT_EQ(got.position, c.position);
    EXPECT_EQ(got.letter, c.letter);
  }
}

}  // namespace
