// Every call the word list's writers make to the disk, failed in turn: after
// each failure the list holds all of a batch or none of it, and the failure
// is reported, except a list replaced meanwhile, which is written again.
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "word_store/memory_disk.h"
#include "word_store/word_list_file.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

namespace {

constexpr const char* kBefore = "0.0.1\napple a\nbook b";
constexpr const char* kAfter = "0.0.1\napple a\nbook b\ncat c\ndog d";

constexpr DiskCall kEveryKind[] = {DiskCall::kOpenForReading, DiskCall::kRead, DiskCall::kCreate,
                                   DiskCall::kLock,           DiskCall::kSize, DiskCall::kReadAt,
                                   DiskCall::kWrite,          DiskCall::kSync, DiskCall::kMoved,
                                   DiskCall::kRename};

AppendOutcome add_batch(MemoryDisk& disk) {
  WordListBatch batch(disk);
  batch.add("cat", "c");
  batch.add("dog", "d");
  return batch.finish();
}

// The calls of kind a clean run of step makes.
template <typename Step>
int calls_of(DiskCall kind, const Step& step) {
  MemoryDisk disk;
  disk.files[kWordListName] = kBefore;
  step(disk);
  return disk.faults.calls(kind);
}

TEST(WordListFaultsTest, ABatchIsAllOrNothingWhicheverCallFails) {
  int failed = 0;
  for (const DiskCall kind : kEveryKind) {
    const int calls = calls_of(kind, add_batch);
    for (int nth = 1; nth <= calls; ++nth) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", call " << nth);
      MemoryDisk disk;
      disk.files[kWordListName] = kBefore;
      disk.faults.fail(kind, nth);
      if (kind == DiskCall::kMoved) {
        // Read through again and written to the list now at the path.
        EXPECT_EQ(add_batch(disk), AppendOutcome::kAdded);
        EXPECT_EQ(disk.files[kWordListName], kAfter);
        EXPECT_EQ(disk.faults.calls(DiskCall::kLock), 2);
      } else {
        EXPECT_EQ(add_batch(disk), AppendOutcome::kFailed);
        EXPECT_EQ(disk.files[kWordListName], kBefore);
      }
      ++failed;
    }
  }
  // Lock, length (twice), read, write, sync, moved and rename at the least.
  EXPECT_GE(failed, 8);
}

TEST(WordListFaultsTest, AListReplacedOnEveryTryIsGivenUpOnUnchanged) {
  MemoryDisk disk;
  disk.files[kWordListName] = kBefore;
  disk.faults.fail(DiskCall::kMoved, 1, DiskFaults::Lasting::kFromThenOn);
  EXPECT_EQ(add_batch(disk), AppendOutcome::kFailed);
  EXPECT_EQ(disk.files[kWordListName], kBefore);
  EXPECT_EQ(disk.faults.calls(DiskCall::kMoved), 10);
}

// Words added one at a time: a failure after an earlier word was written
// refuses the word it was adding and keeps the earlier one.
TEST(WordListFaultsTest, AFailureAfterAnEarlierWriteRefusesOnlyTheWordBeingAdded) {
  const auto add_one = [](MemoryDisk& disk) { WordListAppender(disk).append("cat", "c"); };
  const auto add_two = [](MemoryDisk& disk) {
    WordListAppender appender(disk);
    return std::vector<AppendOutcome>{appender.append("cat", "c"), appender.append("dog", "d")};
  };
  for (const DiskCall kind : kEveryKind) {
    if (kind == DiskCall::kMoved) continue;  // written again, as above
    const int calls = calls_of(kind, add_two);
    for (int nth = calls_of(kind, add_one) + 1; nth <= calls; ++nth) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", call " << nth);
      MemoryDisk disk;
      disk.files[kWordListName] = kBefore;
      disk.faults.fail(kind, nth);
      EXPECT_EQ(add_two(disk),
                (std::vector<AppendOutcome>{AppendOutcome::kAdded, AppendOutcome::kFailed}));
      EXPECT_EQ(disk.files[kWordListName], std::string(kBefore) + "\ncat c");
    }
  }
}

TEST(WordListFaultsTest, AListThatCannotBeMadeLeavesNoFile) {
  MemoryDisk disk;
  disk.faults.fail(DiskCall::kCreate, 1);
  EXPECT_FALSE(create_word_list(disk));
  EXPECT_EQ(disk.files.count(kWordListName), 0u);
  EXPECT_TRUE(create_word_list(disk));
  EXPECT_EQ(disk.files[kWordListName], "0.0.1\n");
}

// A read that fails anywhere in the list makes it unreadable: never a list
// loaded in part, which the next word added would then be checked against.
TEST(WordListFaultsTest, AListThatFailsToReadAnywhereIsUnreadable) {
  std::string list = "0.0.1";
  for (int i = 0; i < 8000; ++i) list += "\nw" + std::to_string(i) + " 词";
  const auto load = [&list](MemoryDisk& disk) {
    disk.files[kWordListName] = list;
    WordTable table;
    return load_word_list(disk, table).state.kind;
  };
  int failed = 0;
  for (const DiskCall kind : {DiskCall::kOpenForReading, DiskCall::kRead}) {
    MemoryDisk counting;
    ASSERT_EQ(load(counting), FileStatus::Kind::kOk);
    for (int nth = 1; nth <= counting.faults.calls(kind); ++nth, ++failed) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", call " << nth);
      MemoryDisk disk;
      disk.faults.fail(kind, nth);
      EXPECT_EQ(load(disk), FileStatus::Kind::kUnreadable);
    }
  }
  // Opened once, and read in more than one piece.
  EXPECT_GE(failed, 3);
}

}  // namespace
