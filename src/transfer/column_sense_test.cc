// Columns told apart by what the first rows hold.
#include "transfer/column_sense.h"

#include "gtest/gtest.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::uint32_t left_out(const Rows& rows) {
  ColumnSense sense;
  for (const auto& row : rows) sense.add(row);
  return sense.left_out();
}

TEST(ColumnSenseTest, TagsAndSentencesRightOfWordAndMeaningAreLeftOut) {
  EXPECT_EQ(
      left_out({{"apple", "苹果", "fruit"}, {"pear", "梨", "fruit"}, {"dog", "狗", "animal"}}),
      1u << 2);
  EXPECT_EQ(left_out({{"苹果", "apple", "CET4::Unit1"}}), 1u << 2);
  EXPECT_EQ(left_out({{"1", "abandon", "[əˈbændən]", "放弃", "He abandoned the car.", "x"},
                      {"2", "ability", "[əˈbɪləti]", "能力", "She has the ability.", "y"}}),
            1u << 4);
  // A third column of single words that do not repeat may be a mistake the
  // learner should hear about: it stays.
  EXPECT_EQ(left_out({{"apple", "苹果"}, {"apple", "pear", "梨"}, {"dog", "狗"}}), 0u);
  // Without both a word and a meaning column nothing is told.
  EXPECT_EQ(left_out({{"apple", "fruit food"}, {"pear", "fruit food"}}), 0u);
  EXPECT_EQ(left_out({}), 0u);
}

TEST(ColumnSenseTest, OnlyTheFirstRowsCount) {
  ColumnSense sense;
  for (int i = 0; i < ColumnSense::kRows; ++i)
    sense.add({"w" + std::to_string(i), "词", "t" + std::to_string(i)});
  sense.add({"late", "晚", "t1"});
  EXPECT_EQ(sense.left_out(), 0u);
}

}  // namespace
