// The table's capacity and the question draw.
#include "word_store/word_table.h"

#include <string>

#include "gtest/gtest.h"

namespace {

// Clears the shared table both before and after each test, so every test starts empty and leaves
// nothing behind for the next.
class WordTableTest : public ::testing::Test {
 protected:
  void SetUp() override { clear_table(); }
  void TearDown() override { clear_table(); }
};

TEST_F(WordTableTest, StoresInOrderFromSlotOneUntilFull) {
  ASSERT_TRUE(store_entry("apple", "苹果"));
  // Storing the same pair twice fills two slots; duplicates are not merged, so k becomes 2.
  ASSERT_TRUE(store_entry("apple", "苹果"));
  EXPECT_EQ(k, 2);
  // Slots count from 1, so the first entry lands in wlist[1].
  EXPECT_EQ(wlist[1].english, "apple");
  EXPECT_EQ(wlist[2].chinese, "苹果");

  while (k < kTableCapacity) ASSERT_TRUE(store_entry("w" + std::to_string(k), "词"));
  EXPECT_TRUE(table_full());
  EXPECT_FALSE(store_entry("extra", "多"));
  EXPECT_EQ(k, kTableCapacity);
  // The last store ran while k was one below capacity, which names it w9999 for a capacity of
  // 10000.
  EXPECT_EQ(wlist[kTableCapacity].english, "w9999");
}

TEST(DrawTest, OneSecondGivesOneSlotAndEverySlotIsInRange) {
  const std::time_t second = 1765700000;
  // The same slot again after other draws: the draw is the second's, not the
  // next of a sequence.
  const int first = slot_for_time(second, 37);
  (void)slot_for_time(second + 1, 37);
  EXPECT_EQ(slot_for_time(second, 37), first);
  for (std::time_t now = second; now < second + 200; ++now) {
    const int slot = slot_for_time(now, 3);
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 3);
  }
}

TEST(DrawTest, DifferentSecondsReachEverySlot) {
  // Four flags let slots 1 to 3 index directly; index 0 stays unused.
  bool seen[4] = {};
  for (std::time_t now = 0; now < 200; ++now) seen[slot_for_time(now, 3)] = true;
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

}  // namespace
