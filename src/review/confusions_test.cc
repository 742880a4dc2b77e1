// Counting confused pairs and choosing the ones shown.
#include "review/confusions.h"

#include "gtest/gtest.h"

namespace {

TEST(ConfusionsTest, MostOftenFirstTiesInListOrder) {
  Confusions confusions;
  confusions.add(5, 1);
  confusions.add(2, 3);
  confusions.add(5, 1);
  confusions.add(2, 0);
  confusions.add(3, 2);  // the other way round is a pair of its own
  confusions.add(2, 3);
  confusions.add(5, 1);
  const std::vector<ConfusedPair> pairs = confusions.most_often(4);
  ASSERT_EQ(pairs.size(), 4u);
  const std::size_t expected[][3] = {{5, 1, 3}, {2, 3, 2}, {2, 0, 1}, {3, 2, 1}};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].asked, expected[i][0]) << i;
    EXPECT_EQ(pairs[i].typed, expected[i][1]) << i;
    EXPECT_EQ(static_cast<std::size_t>(pairs[i].count), expected[i][2]) << i;
  }
  EXPECT_EQ(confusions.most_often(2).size(), 2u);
  EXPECT_TRUE(Confusions().most_often(10).empty());
}

}  // namespace
