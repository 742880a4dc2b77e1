// Loading a deck from word.list and word.history on a disk in memory: what
// replay makes of the history, and the lines for what went wrong.
#include "review/deck_loading.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "gtest/gtest.h"
#include "review/clock.h"
#include "review/test_zones.h"
#include "text/test_texts.h"
#include "word_store/file_access.h"
#include "word_store/memory_disk.h"
#include "word_store/word_table.h"

namespace {

// The program's texts and word.list are in the list's own encoding: UTF-8,
// or GBK on Windows; these tests spell them in UTF-8.

constexpr Seconds kNow = 1767225600;  // 2026-01-01T00:00:00Z

// The learner's days in UTC, whatever zone the tests run in.

struct Loaded {
  Outcome outcome;
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
};

Loaded load(MemoryDisk& disk, Direction direction = Direction::kChineseToEnglish) {
  Loaded loaded;
  loaded.outcome = load_deck(disk, loaded.table, direction, 0.9, kNow, LearnerDays(utc),
                             loaded.deck, loaded.summary);
  return loaded;
}

class DeckLoadingTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(loaded.summary.first_answers_30d, 1);
  EXPECT_EQ(loaded.summary.remembered_30d, 1);
  EXPECT_EQ(loaded.summary.new_today, 0);

  const Loaded other = load(disk, Direction::kEnglishToChinese);
  EXPECT_FALSE(other.deck->words()[0].card.reviewed);
  EXPECT_TRUE(other.deck->words()[1].card.reviewed);
}

// A word failed and then answered right on one day is one failure; the next
// day's first answer counts again.
TEST_F(DeckLoadingTest, RetentionCountsAWordsFirstAnswerOfADay) {
  disk.files["word.list"] = local("0.0.1\nbenefit 好处\ncampus 校园\napple 苹果");
  disk.files["word.history"] =
      "2025-12-30T08:00:00Z\tbenefit\t好处\tce\t1\n"
      "2025-12-30T08:01:00Z\tcampus\t校园\tce\t3\n"
      "2025-12-30T08:02:00Z\tbenefit\t好处\tce\t3\n"  // the same day: not a first answer
      "2025-12-30T08:03:00Z\tbenefit\t好处\tce\t1\n"  // nor is this
      "2025-12-31T03:59:00Z\tbenefit\t好处\tce\t3\n"  // before 04:00: still that day
      "2025-12-31T04:00:00Z\tbenefit\t好处\tce\t3\n"  // the next learner's day
      "2025-12-31T05:00:00Z\tapple\t苹果\tce\t1\n";
  const Loaded loaded = load(disk);
  EXPECT_EQ(loaded.summary.reviews_30d, 7);
  EXPECT_EQ(loaded.summary.first_answers_30d, 4);
  EXPECT_EQ(loaded.summary.remembered_30d, 2);
}

// Lines out of time order (two histories joined, a clock set back), or of
// one second in any order, are replayed in time order: the counts and the
// schedules are those of the lines in order.
TEST_F(DeckLoadingTest, AnyOrderOfTheLinesGivesTheSameCountsAndSchedules) {
  const std::string lines[] = {"2025-12-30T08:00:00Z\tbenefit\t好处\tce\t1\n",
                               "2025-12-30T08:00:00Z\tcampus\t校园\tce\t3\n",
                               "2025-12-30T08:02:00Z\tbenefit\t好处\tce\t3\n",
                               "2025-12-31T03:59:00Z\tbenefit\t好处\tce\t1\n",
                               "2025-12-31T04:00:00Z\tbenefit\t好处\tce\t3\n",
                               "2025-12-31T04:00:00Z\tcampus\t校园\tce\t1\n"};
  const std::string orders[] = {
      lines[0] + lines[1] + lines[2] + lines[3] + lines[4] + lines[5],
      lines[1] + lines[0] + lines[2] + lines[3] + lines[5] + lines[4],  // one second, any order
      lines[5] + lines[4] + lines[3] + lines[2] + lines[1] + lines[0],
      lines[2] + lines[0] + lines[5] + lines[1] + lines[4] + lines[3]};
  std::optional<Card> first_benefit;
  std::optional<Card> first_campus;
  for (const std::string& history : orders) {
    SCOPED_TRACE(history);
    disk.files["word.list"] = local("0.0.1\nbenefit 好处\ncampus 校园");
    disk.files["word.history"] = history;
    const Loaded loaded = load(disk);
    EXPECT_EQ(loaded.summary.reviews_30d, 6);
    EXPECT_EQ(loaded.summary.first_answers_30d, 4);
    EXPECT_EQ(loaded.summary.remembered_30d, 2);
    const Card& benefit = loaded.deck->words()[0].card;
    const Card& campus = loaded.deck->words()[1].card;
    EXPECT_EQ(loaded.deck->words()[0].again, 2);
    EXPECT_EQ(loaded.deck->words()[1].again, 1);
    EXPECT_EQ(benefit.last_review, kNow - 20 * 3600);
    EXPECT_FALSE(benefit.failed_on_last_day);
    EXPECT_TRUE(campus.failed_on_last_day);
    if (!first_benefit) {
      first_benefit = benefit;
      first_campus = campus;
    }
    for (const auto& [card, first] :
         {std::pair(benefit, *first_benefit), std::pair(campus, *first_campus)}) {
      EXPECT_EQ(card.stability, first.stability);
      EXPECT_EQ(card.difficulty, first.difficulty);
      EXPECT_EQ(card.due_day, first.due_day);
    }
  }
}

TEST_F(DeckLoadingTest, CountsWordsFirstAnsweredToday) {
  // Now, midnight, is still the learner's day that began at 04:00 the day before.
  disk.files["word.list"] = local("0.0.1\napple 苹果\nbook 书");
  disk.files["word.history"] =
      "2025-12-31T03:59:59Z\tapple\t苹果\tce\t3\n"
      "2025-12-31T04:00:00Z\tapple\t苹果\tce\t3\n"
      "2025-12-31T04:00:00Z\tbook\t书\tce\t3\n";
  EXPECT_EQ(load(disk).summary.new_today, 1);
}

TEST_F(DeckLoadingTest, CountsConfusionsAndWordsNotValidInTheListsEncoding) {
  // Bytes valid in neither UTF-8 nor GBK.
  disk.files["word.list"] =
      local("0.0.1\neffect 效果\naffect 影响\nbig 大\nlarge 大\n") + "caf\xff x\n";
  disk.files["word.history"] =
      "2025-12-30T08:00:00Z\teffect\t效果\tce\t1\taffect\n"
      "2025-12-30T08:00:00Z\teffect\t效果\tce\t2\teffekt\n"  // no word of the list
      "2025-12-30T08:00:00Z\tbig\t大\tce\t1\tlarge\n"        // the same meaning
      "2025-12-30T08:00:00Z\taffect\t影响\tec\t1\teffect\n"  // the other direction
      "2025-12-31T08:00:00Z\teffect\t效果\tce\t1\taffect\n";
  const Loaded loaded = load(disk);
  EXPECT_EQ(loaded.outcome.err, local("有1个单词的文字编码无效，不参加复习和统计\n"));
  const std::vector<ConfusedPair> pairs = loaded.summary.confusions.most_often(10);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(loaded.deck->words()[pairs[0].asked].english, "effect");
  EXPECT_EQ(loaded.deck->words()[pairs[0].typed].english, "affect");
  EXPECT_EQ(pairs[0].count, 2);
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
  const HistoryEntry entry{kNow, "apple", "苹果", Direction::kChineseToEnglish, kGood, ""};
  EXPECT_EQ(append_history(disk, entry).outcome, HistoryAppend::kListGone);
  EXPECT_EQ(disk.files.count("word.history"), 0u);

  disk.files["word.list"] = local("0.0.1\napple 苹果");
  disk.files["word.history"] = "2025-12-31T00:00:00Z\tapple\t苹果\tce\t1";  // no line break
  // review never writes word.list, so a read-only one does not matter.
  disk.read_only.insert("word.list");
  EXPECT_EQ(append_history(disk, entry).outcome, HistoryAppend::kAppended);
  EXPECT_EQ(disk.files["word.history"],
            "2025-12-31T00:00:00Z\tapple\t苹果\tce\t1\n"
            "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\n");

  disk.read_only.insert("word.history");
  disk.failure_error = 13;
  const HistoryAppend failed = append_history(disk, entry);
  EXPECT_EQ(failed.outcome, HistoryAppend::kFailed);
  EXPECT_STREQ(failed.file, "word.history");
  EXPECT_EQ(failed.reason, describe_file_error(13));
}

TEST_F(DeckLoadingTest, SettingsAreReadAndKeptOnlyWhenChanged) {
  // Kept under the list's lock, and only once the list is known to be there.
  disk.files["word.list"] = "0.0.1\n";
  ReviewSettings kept;
  EXPECT_EQ(load_settings(disk, kept).err, "");
  EXPECT_FALSE(kept.max_due.has_value());

  disk.files["word.settings"] = "new=5\nspeed=9\n";
  const Outcome read = load_settings(disk, kept);
  EXPECT_EQ(read.end, Outcome::End::kDone);
  EXPECT_EQ(read.err, local("警告：word.settings第2行无法识别，已忽略\n"));
  EXPECT_EQ(kept.new_limit, 5);

  // The same settings, or none: the file is left as it is, line not
  // understood and all.
  EXPECT_EQ(keep_settings(disk, kept).err, "");
  EXPECT_EQ(keep_settings(disk, ReviewSettings{}).err, "");
  EXPECT_EQ(disk.files["word.settings"], "new=5\nspeed=9\n");
  ReviewSettings changed;
  changed.max_due = 30;
  EXPECT_EQ(keep_settings(disk, changed).err, "");
  EXPECT_EQ(disk.files["word.settings"], "new=5\nspeed=9\nmax=30\n");

  // Another copy changed the file since it was read: both are kept.
  disk.files["word.settings"] = "new=5\nmax=30\nretention=0.8\n";
  changed.max_due = 50;
  EXPECT_EQ(keep_settings(disk, changed).err, "");
  EXPECT_EQ(disk.files["word.settings"], "new=5\nmax=50\nretention=0.8\n");

  // A file longer than settings ever are is refused whole.
  disk.files["word.settings"] = std::string(70000, '#') + "\nnew=3\n";
  const Outcome long_file = load_settings(disk, kept);
  EXPECT_EQ(long_file.end, Outcome::End::kFailed);
  EXPECT_NE(long_file.err.find(local("word.settings文件超过64KB")), std::string::npos);
  disk.files["word.settings"] = "new=5\n";

  // Settings that cannot be kept only warn; unreadable ones stop the command.
  disk.writes_fail = true;
  changed.max_due = 40;
  const Outcome unkept = keep_settings(disk, changed);
  EXPECT_EQ(unkept.end, Outcome::End::kDone);
  EXPECT_NE(unkept.err.find(local("无法保存设置到word.settings")), std::string::npos);
  disk.failing_reads.insert("word.settings");
  EXPECT_EQ(load_settings(disk, kept).end, Outcome::End::kFailed);
}

}  // namespace
