// Loading a deck from word.list and word.history on a disk in memory: what
// replay makes of the history, and the lines for what went wrong.
#include "review/deck_loading.h"

#include <memory>
#include <string>
#include <string_view>

#include "gtest/gtest.h"
#include "review/clock.h"
#include "text/encoding.h"
#include "word_store/memory_disk.h"
#include "word_store/word_table.h"

namespace {

// The program's texts and word.list are in the list's own encoding: UTF-8,
// or GBK on Windows; these tests spell them in UTF-8.
std::string local(std::string_view utf8) { return utf8_to_list_text(utf8).value(); }

constexpr Seconds kNow = 1767225600;  // 2026-01-01T00:00:00Z

struct Loaded {
  Outcome outcome;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
};

Loaded load(MemoryDisk& disk, Direction direction = Direction::kChineseToEnglish) {
  clear_table();
  Loaded loaded;
  loaded.outcome = load_deck(disk, direction, 0.9, kNow, loaded.deck, loaded.summary);
  return loaded;
}

class DeckLoadingTest : public ::testing::Test {
 protected:
  void TearDown() override { clear_table(); }
  MemoryDisk disk;
};

TEST_F(DeckLoadingTest, ReplaysTheHistoryOfItsDirection) {
  disk.files["word.list"] = local("0.0.1\napple 苹果\nbook 书\napple 苹果\npen");
  disk.files["word.history"] =
      "2025-12-01T00:00:00Z\tapple\t苹果\tce\t1\n"  // 31 days ago: not in the 30 days
      "2025-12-20T00:00:00Z\tapple\t苹果\tce\t3\n"  // remembered
      "2025-12-21T00:00:00Z\tbook\t书\tec\t1\n"     // the other direction
      "2025-12-22T00:00:00Z\tgone\t走了\tce\t1\n"   // a word no longer in the list
      "2026-01-02T00:00:00Z\tbook\t书\tce\t3\n"     // after now: skipped
      "damaged\n";
  const Loaded loaded = load(disk);
  EXPECT_EQ(loaded.outcome.end, Outcome::End::kDone);
  EXPECT_EQ(loaded.outcome.err, local("单词“pen”没有中文意思，不参加复习和统计\n"
                                      "警告：word.history中有2行无法识别或时间在将来，已跳过\n"));
  ASSERT_EQ(loaded.deck->words().size(), 2u);  // the second apple is the same word
  const DeckWord& apple = loaded.deck->words()[0];
  const DeckWord& book = loaded.deck->words()[1];
  EXPECT_EQ(apple.english, "apple");
  EXPECT_TRUE(apple.card.reviewed);
  EXPECT_EQ(apple.again, 1);
  EXPECT_FALSE(book.card.reviewed);
  EXPECT_EQ(loaded.summary.reviews_30d, 1);
  EXPECT_EQ(loaded.summary.remembered_30d, 1);
  EXPECT_EQ(loaded.summary.new_today, 0);

  const Loaded other = load(disk, Direction::kEnglishToChinese);
  EXPECT_FALSE(other.deck->words()[0].card.reviewed);
  EXPECT_TRUE(other.deck->words()[1].card.reviewed);
}

TEST_F(DeckLoadingTest, CountsWordsFirstAnsweredToday) {
  disk.files["word.list"] = local("0.0.1\napple 苹果\nbook 书");
  disk.files["word.history"] =
      "2025-12-31T23:59:59Z\tapple\t苹果\tce\t3\n"
      "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\n"
      "2026-01-01T00:00:00Z\tbook\t书\tce\t3\n";
  EXPECT_EQ(load(disk).summary.new_today, 1);
}

TEST_F(DeckLoadingTest, NamesWhatStopsTheCommands) {
  const struct {
    const char* list;  // nullptr: no word.list
    bool history_unreadable;
    const char* err;
  } kCases[] = {
      {nullptr, false, "找不到word.list文件（单词表）\n"},
      {"0.0.2\napple 苹果", false, "word.list版本不匹配，单词表版本：0.0.2\n"},
      {"0.0.1\napple 苹果", true, "word.history文件存在但无法读取\n"},
  };
  for (const auto& c : kCases) {
    disk.files.clear();
    disk.failing_reads.clear();
    if (c.list != nullptr) disk.files["word.list"] = local(c.list);
    if (c.history_unreadable) {
      disk.files["word.history"] = "";
      disk.failing_reads.insert("word.history");
    }
    const Loaded loaded = load(disk);
    EXPECT_EQ(loaded.outcome.end, Outcome::End::kFailed) << c.err;
    EXPECT_EQ(loaded.outcome.err, local(c.err));
  }
}

TEST_F(DeckLoadingTest, AnAnswerIsAppendedOnALineOfItsOwn) {
  const HistoryEntry entry{kNow, "apple", "苹果", Direction::kChineseToEnglish, kGood};
  EXPECT_EQ(append_history(disk, entry), HistoryAppend::kListGone);
  EXPECT_EQ(disk.files.count("word.history"), 0u);

  disk.files["word.list"] = local("0.0.1\napple 苹果");
  disk.files["word.history"] = "2025-12-31T00:00:00Z\tapple\t苹果\tce\t1";  // no line break
  EXPECT_EQ(append_history(disk, entry), HistoryAppend::kAppended);
  EXPECT_EQ(disk.files["word.history"],
            "2025-12-31T00:00:00Z\tapple\t苹果\tce\t1\n"
            "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\n");

  disk.writes_fail = true;
  EXPECT_EQ(append_history(disk, entry), HistoryAppend::kFailed);
}

}  // namespace
