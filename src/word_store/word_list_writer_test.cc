// A batch of records on a disk in memory: which go in, which the list held
// already or had no room for, and a list left as it was when the batch fails.
#include <set>
#include <string>
#include <utility>

#include "gtest/gtest.h"
#include "word_store/memory_disk.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

namespace {

class PairsTold : public ListedPairs {
 public:
  // Cleared on each read-through, so pairs from a file replaced since are not kept.
  void reading() override { pairs.clear(); }
  void listed(std::string_view english, std::string_view chinese) override {
    pairs.emplace(english, chinese);
  }
  bool holds(std::string_view english, std::string_view chinese) override {
    return pairs.count({std::string(english), std::string(chinese)}) != 0;
  }
  std::set<std::pair<std::string, std::string>> pairs;
};

using Fate = WordListBatch::Fate;

TEST(WordListBatchTest, PairsTheListHoldsUnderTheLockAreNotWrittenAgain) {
  MemoryDisk disk;
  disk.files[kWordListName] = "0.0.1\napple a\nbook b";
  WordListBatch batch(disk);
  batch.add("cat", "c");
  batch.add("book", "b");
  batch.add("dog", "d");
  PairsTold told;
  // book b is already in the list, so it is marked kListed, and the file gets only cat and dog,
  // each on a new line after the last record.
  ASSERT_EQ(batch.finish(&told), AppendOutcome::kAdded);
  EXPECT_EQ(told.pairs.size(), 2u);
  EXPECT_EQ(batch.fates(), (std::vector<Fate>{Fate::kWritten, Fate::kListed, Fate::kWritten}));
  EXPECT_EQ(disk.files[kWordListName], "0.0.1\napple a\nbook b\ncat c\ndog d");
}

TEST(WordListBatchTest, RecordsPastTheRoomLeftAreLeftOut) {
  MemoryDisk disk;
  std::string list = "0.0.1";
  // i runs from 1 to 9999, leaving room for exactly one record.
  for (int i = 1; i < kTableCapacity; ++i) list += "\nw" + std::to_string(i) + " x";
  disk.files[kWordListName] = list;
  WordListBatch batch(disk);
  batch.add("w1", "x");
  batch.add("new", "n");
  batch.add("more", "m");
  PairsTold told;
  ASSERT_EQ(batch.finish(&told), AppendOutcome::kAdded);
  // w1 x is listed and takes no room; new takes the last place, and more is left out.
  EXPECT_EQ(batch.fates(), (std::vector<Fate>{Fate::kListed, Fate::kWritten, Fate::kLeftOut}));
  EXPECT_EQ(disk.files[kWordListName], list + "\nnew n");
}

TEST(WordListBatchTest, AFailedBatchLeavesTheListAsItWas) {
  const std::string list = "0.0.1\napple a";
  // The test runs once with writes failing and once with a list ending in a word without a
  // meaning; both runs must leave the file byte for byte as it was.
  for (const bool dangling : {false, true}) {
    MemoryDisk disk;
    disk.files[kWordListName] = dangling ? list + "\nlonely" : list;
    disk.writes_fail = !dangling;
    WordListBatch batch(disk);
    batch.add("cat", "c");
    PairsTold told;
    EXPECT_EQ(batch.finish(&told), dangling ? AppendOutcome::kDangling : AppendOutcome::kFailed);
    EXPECT_EQ(disk.files[kWordListName], dangling ? list + "\nlonely" : list);
    if (dangling) {
      // The word reported is the list's last token.
      EXPECT_EQ(batch.dangling_word(), "lonely");
    }
  }
}

}  // namespace
