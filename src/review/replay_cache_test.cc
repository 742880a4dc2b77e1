// word.cache: whatever it holds (nothing, the state of this history, of an
// older or edited one, of other words or settings, garbage), a deck loads
// the same; and a cache that fits is what the replay goes on from.
#include "review/replay_cache.h"

#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "review/deck_loading.h"
#include "review/test_zones.h"
#include "word_store/memory_disk.h"
#include "word_store/word_table.h"

namespace {

constexpr Seconds kNewYear = 1767225600;  // 2026-01-01T00:00:00Z

// Defaults of one load; the change table fills them in this field order, so {0.85} changes the
// retention alone.
struct Load {
  double retention = 0.9;
  Seconds now = kNewYear;
  LearnerDays::OffsetAt zone = utc;
  Direction direction = Direction::kChineseToEnglish;
};

// Everything a command can show of a loaded deck, as text.
std::string loaded(MemoryDisk& disk, const Load& how = {}) {
  // A fresh table and deck for each load, so nothing from an earlier load carries over but the
  // disk's files.
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  const Outcome outcome = load_deck(disk, table, how.direction, how.retention, how.now,
                                    LearnerDays(how.zone), deck, summary);
  // Every count, day, confusion and card field goes into one string, so any difference between two
  // replays shows as unequal strings.
  std::string shown = outcome.err + "|" + std::to_string(summary.skipped) + " " +
                      std::to_string(summary.new_today) + " " +
                      std::to_string(summary.reviews_30d) + " " +
                      std::to_string(summary.first_answers_30d) + " " +
                      std::to_string(summary.remembered_30d) + "|";
  for (const auto& [day, answers] : summary.answers_per_day)
    shown += std::to_string(day) + ":" + std::to_string(answers) + " ";
  for (const ConfusedPair& pair : summary.confusions.all())
    shown += std::to_string(pair.asked) + ">" + std::to_string(pair.typed) + "x" +
             std::to_string(pair.count) + " ";
  for (const DeckWord& word : deck->words()) {
    const Card& card = word.card;
    shown += "|" + std::string(word.english) + " " + std::to_string(card.reviewed) + " " +
             std::to_string(card.stability) + " " + std::to_string(card.difficulty) + " " +
             std::to_string(card.last_review) + " " + std::to_string(card.due_day) + " " +
             std::to_string(card.interval_days) + " " + std::to_string(card.failed_on_last_day) +
             " " + std::to_string(word.again);
  }
  return shown;
}

// The same with no cache to start from.
std::string replayed_whole(const MemoryDisk& disk, const Load& how = {}) {
  // The disk is copied, so the cache this replay writes lands in the copy and the disk under test
  // keeps its own.
  MemoryDisk copy;
  copy.files = disk.files;
  copy.files.erase(kCacheName);
  return loaded(copy, how);
}

class ReplayCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk.files["word.list"] = "0.0.1\napple 苹果\nbook 书\npen 笔\ncup 杯\nbook 书";
    // gone is not in the list, so its lines are counted by day but change no word.
    const char* const words[] = {"apple\t苹果", "book\t书", "pen\t笔", "cup\t杯", "gone\t走"};
    std::string history;
    // From 2025-10-01, every ten minutes for 76 days: the lines after
    // 2025-12-02 are in the last 30 days.
    Seconds time = 1759276800;
    // words_[i*7%5] steps through all five words; two lines in three are ce; the grade runs 1, 2,
    // 3, 4 in turn (i=1 gives 5%4+1 = 2).
    for (int i = 0; i < 11000; ++i, time += 600) {
      history += format_utc_time(time) + "\t" + words[i * 7 % 5] + "\t" + (i % 3 ? "ce" : "ec") +
                 "\t" + std::to_string(i * 5 % 4 + 1);
      // Every eleventh line carries a typed word, giving the confusions something to count.
      if (i % 11 == 0) history += "\tbook";
      history += "\n";
      // After each thousandth line, a line that is not an answer: 11 in all, counted among the
      // skipped.
      if (i % 1000 == 999) history += "damaged\n";
    }
    disk.files["word.history"] = history;
  }

  MemoryDisk disk;
};

// The first load writes the cache; the second starts from it and must show the same and leave the
// same bytes.
TEST_F(ReplayCacheTest, IsKeptAndThenGoneOnFrom) {
  const std::string first = loaded(disk);
  ASSERT_EQ(disk.files.count(kCacheName), 1U);
  const std::string kept = disk.files[kCacheName];
  EXPECT_EQ(loaded(disk), first);
  EXPECT_EQ(disk.files[kCacheName], kept);
  EXPECT_NE(first.find("|apple 1 "), std::string::npos);  // answers were replayed

  // A cache that fits is believed: one whose counts were changed (and its
  // digest made anew) shows through.
  std::optional<ReplayCheckpoint> checkpoint = decode_checkpoint(kept);
  ASSERT_TRUE(checkpoint);
  EXPECT_GT(checkpoint->resume.offset, kCachedBytesAtLeast);
  EXPECT_LT(checkpoint->resume.offset, static_cast<long long>(disk.files["word.history"].size()));
  // The records are decoded into words so encode_checkpoint writes them with again raised by 1000;
  // a load that shows the change went on from the cache and did not replay from the start.
  for (std::size_t i = 0; i < checkpoint->word_count(); ++i) {
    checkpoint->words.push_back(checkpoint->word(i));
    checkpoint->words.back().again += 1000;
  }
  disk.files[kCacheName] = encode_checkpoint(*checkpoint);
  EXPECT_NE(loaded(disk), first);
}

TEST_F(ReplayCacheTest, LoadsAsWithoutItWhateverChanged) {
  loaded(disk);
  const std::string history = disk.files["word.history"];
  const std::string cache = disk.files[kCacheName];
  std::string edited = history;
  // Turns the tab before the grade into '!', damaging one line before the cut without changing the
  // history's length.
  edited[edited.find("\tce\t3", 1000)] = '!';  // the same length, damaged in the middle
  std::string regraded = history;
  // +4 skips the tab, c, e and tab to the grade digit, turning a 3 into a 1.
  regraded[regraded.find("\tce\t3", 5000) + 4] = '1';
  const struct {
    const char* change;
    std::string history;
    std::string list;
    Load how;
  } changes[] = {
      {"nothing", history, "", {}},
      {"answers appended",
       history + "2025-12-31T10:00:00Z\tpen\t笔\tce\t1\n2025-12-31T10:00:01Z\tcup\t杯\tce\t4\n",
       "",
       {}},
      {"an answer appended out of order",
       history + "2025-10-20T10:00:00Z\tpen\t笔\tce\t1\n",
       "",
       {}},
      {"an old answer appended dated as the cut",
       history + "2025-12-01T23:50:00Z\tpen\t笔\tce\t1\n",
       "",
       {}},
      {"a line damaged in the middle", edited, "", {}},
      {"a grade changed in the middle", regraded, "", {}},
      {"the history cut short", history.substr(0, 100000), "", {}},
      {"the history gone", "", "", {}},
      {"a meaning edited", history, "0.0.1\napple 苹果\nbook 书本\npen 笔\ncup 杯", {}},
      {"a word added", history, "0.0.1\napple 苹果\nbook 书\npen 笔\ncup 杯\nink 墨", {}},
      {"the retention", history, "", {0.85}},
      {"the other direction", history, "", {0.9, kNewYear, utc, Direction::kEnglishToChinese}},
      {"another time zone", history, "", {0.9, kNewYear, beijing}},
      {"a clock set back", history, "", {0.9, kNewYear - 20 * kDaySeconds}},
      {"days later", history, "", {0.9, kNewYear + 40 * kDaySeconds}},
  };
  // Each change starts from the first cache and must load as a replay with no cache does.
  for (const auto& change : changes) {
    disk.files["word.history"] = change.history;
    if (change.history.empty()) disk.files.erase("word.history");
    if (!change.list.empty()) disk.files["word.list"] = change.list;
    disk.files[kCacheName] = cache;
    const std::string expected = replayed_whole(disk, change.how);
    EXPECT_EQ(loaded(disk, change.how), expected) << change.change;
    // and again, from whatever cache that left
    EXPECT_EQ(loaded(disk, change.how), expected) << change.change;
    // Restores the list and history the change replaced.
    SetUp();
  }
}

TEST_F(ReplayCacheTest, DamageCostsOnlyTime) {
  const std::string first = loaded(disk);
  const std::string cache = disk.files[kCacheName];
  // Flips one bit at about 97 places spread over the cache, the header and the digest included.
  for (std::size_t at = 0; at < cache.size(); at += cache.size() / 97) {
    std::string damaged = cache;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    EXPECT_FALSE(decode_checkpoint(damaged)) << at;
    disk.files[kCacheName] = damaged;
    EXPECT_EQ(loaded(disk), first) << at;
    // The damaged cache is refused and written anew from the same replay, so its bytes come back
    // identical.
    EXPECT_EQ(disk.files[kCacheName], cache) << at;  // made anew
  }
  for (const std::string& garbage :
       {std::string(), cache.substr(0, cache.size() / 2), cache + "x", std::string(5000, 'q')}) {
    EXPECT_FALSE(decode_checkpoint(garbage));
    disk.files[kCacheName] = garbage;
    EXPECT_EQ(loaded(disk), first);
  }
  // A cache that opens but cannot be read is none.
  disk.files[kCacheName] = cache;
  // The cache opens but its read fails: load_deck must replay as without it.
  disk.failing_reads.insert(kCacheName);
  EXPECT_EQ(loaded(disk), first);
  disk.failing_reads.clear();
  // A disk that takes no writes: no cache, the same deck.
  disk.files.erase(kCacheName);
  // Writes fail, so no cache appears, and the deck still loads the same.
  disk.writes_fail = true;
  EXPECT_EQ(loaded(disk), first);
  EXPECT_EQ(disk.files.count(kCacheName), 0U);
}

TEST_F(ReplayCacheTest, NoneForAShortHistory) {
  // Half the smallest start worth keeping: the replay keeps no checkpoint, so no file is written.
  disk.files["word.history"].resize(kCachedBytesAtLeast / 2);
  loaded(disk);
  EXPECT_EQ(disk.files.count(kCacheName), 0U);
}

}  // namespace
