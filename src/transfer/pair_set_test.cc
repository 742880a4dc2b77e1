// The set of pairs an import has met: a pair is found again, however many
// came between and however long its words are, and only that pair.
#include "transfer/pair_set.h"

#include <string>

#include "gtest/gtest.h"

TEST(PairSetTest, APairIsFoundAgainAndOnlyThatPair) {
  PairSet pairs(16);
  EXPECT_FALSE(pairs.contains("ab", "c"));
  pairs.insert_found();
  EXPECT_TRUE(pairs.contains("ab", "c"));
  // Where the word ends is part of the pair.
  EXPECT_FALSE(pairs.contains("a", "bc"));
  EXPECT_FALSE(pairs.contains("ab", "cd"));
  EXPECT_FALSE(pairs.contains("c", "ab"));
}

TEST(PairSetTest, EveryPairStaysFoundAsTheSetGrows) {
  // Fewer set aside than taken: growing past what was expected still works.
  PairSet pairs(100);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_FALSE(pairs.contains("w" + std::to_string(i), u8"词" + std::to_string(i))) << i;
    pairs.insert_found();
  }
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(pairs.contains("w" + std::to_string(i), u8"词" + std::to_string(i))) << i;
    ASSERT_FALSE(pairs.contains("w" + std::to_string(i), u8"词" + std::to_string(i + 1))) << i;
  }
}

TEST(PairSetTest, LongPairsAreToldApartByEveryByte) {
  PairSet pairs(16);
  const std::string long_meaning(5000, 'x');
  ASSERT_FALSE(pairs.contains("word", long_meaning + "a"));
  pairs.insert_found();
  EXPECT_TRUE(pairs.contains("word", long_meaning + "a"));
  EXPECT_FALSE(pairs.contains("word", long_meaning + "b"));
  EXPECT_FALSE(pairs.contains("word", "x" + long_meaning));
  EXPECT_FALSE(pairs.contains("word", long_meaning));
}
