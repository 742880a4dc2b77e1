// The word-list reader on the layouts real files have: Windows line breaks,
// any whitespace, blank files, cut-off records, more records than fit.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "text/tokenizer.h"
#include "word_store/memory_disk.h"
#include "word_store/word_list_file.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

struct Read {
  std::string version;
  LoadOutcome outcome;
  Entries entries;
};

// A negative size reads the whole contents. Records are loaded only when the version matches, so
// otherwise outcome stays zeroed and entries stay empty. Entries are copied from the table's slots
// 1 to count.
Read read_file(std::string contents, long long size = -1) {
  const std::unique_ptr<ReadFile> in = MemoryDisk::file_of(std::move(contents));
  Read read{};
  WordListReader reader(*in, size);
  EXPECT_EQ(reader.read_version(read.version).kind, FileStatus::Kind::kOk);
  WordTable table;
  if (read.version == kListFormatVersion) read.outcome = reader.load_records(table.storer());
  const TableView view = table.view();
  for (int slot = 1; slot <= view.count; ++slot)
    read.entries.emplace_back(view[slot].english, view[slot].chinese);
  return read;
}

// Line feeds, CRLF pairs, plain spaces, tabs, vertical tabs and form feeds, leading or trailing,
// only separate tokens, so every layout gives the same two records.
TEST(WordListReaderTest, AnyWhitespaceLayoutLoadsTheSameRecords) {
  const Entries expected{{"apple", "苹果"}, {"book", "书"}};
  for (const char* contents : {
           "0.0.1\n\napple 苹果\nbook 书",
           "0.0.1\r\n\r\napple 苹果\r\nbook 书\r\n",
           "0.0.1 apple 苹果 book 书",
           "\n\n0.0.1\n\napple\n\n苹果\n\n\nbook\t\v\f书\n\n",
       }) {
    SCOPED_TRACE(contents);
    const Read read = read_file(contents);
    EXPECT_EQ(read.version, "0.0.1");
    EXPECT_EQ(read.outcome.status.kind, FileStatus::Kind::kOk);
    EXPECT_EQ(read.outcome.not_loaded, 0);
    EXPECT_EQ(read.entries, expected);
  }
}

// The version is never matched by prefix or trimmed: 0.0.11 and v0.0.1 stay whole, and the three
// bytes in front of the version in the last case stay part of the token.
TEST(WordListReaderTest, VersionIsTheWholeFirstToken) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {" \r\n\t\n", ""},
      {"0.0.1", "0.0.1"},
      {"0.0.11 a b", "0.0.11"},
      {"v0.0.1", "v0.0.1"},
      {"apple 0.0.1", "apple"},
      {"\xef\xbb\xbf"
       "0.0.1\r\n",
       "\xef\xbb\xbf"
       "0.0.1"},
  };
  for (const auto& [contents, version] : cases) {
    SCOPED_TRACE(contents);
    EXPECT_EQ(read_file(contents).version, version);
  }
  // A file holding only the version loads no records.
  EXPECT_TRUE(read_file("0.0.1\n").entries.empty());
}

TEST(WordListReaderTest, ACutOffLastRecordGetsAnEmptyMeaning) {
  EXPECT_EQ(read_file("0.0.1\napple 苹果\nbook").entries,
            (Entries{{"apple", "苹果"}, {"book", ""}}));
  // A single word after the version is itself a record cut short.
  EXPECT_EQ(read_file("0.0.1 book\n").entries, (Entries{{"book", ""}}));
}

TEST(WordListReaderTest, LoadsTheFirstTenThousandAndCountsTheRest) {
  std::string contents = "0.0.1";
  // This makes 10003 records, w1 to w10003. The first 10000 fill the table, ending at w10000, and
  // 3 are counted as not loaded.
  for (int i = 1; i <= kTableCapacity + 3; ++i) contents += "\nw" + std::to_string(i) + " 词";
  const Read read = read_file(contents);
  EXPECT_EQ(read.outcome.not_loaded, 3);
  ASSERT_EQ(read.entries.size(), static_cast<size_t>(kTableCapacity));
  EXPECT_EQ(read.entries.back().first, "w10000");
}

TEST(WordListReaderTest, ReadsNoFurtherThanTheSizeItWasOpenedWith) {
  const std::string contents = "0.0.1\napple 苹果\nbook 书";
  // The first 19 bytes are 0.0.1 (5), a line break (1), apple (5), a space (1), the six UTF-8
  // bytes of 苹果 and a line break (1), so book is never read.
  EXPECT_EQ(read_file(contents, 19).entries, (Entries{{"apple", "苹果"}}));
  // Tokens that straddle the pieces the reader takes are whole.
  std::string many = "0.0.1";
  for (int i = 0; i < 20000; ++i) many += "\nword" + std::to_string(i) + " 词" + std::to_string(i);
  const Read read = read_file(many);
  ASSERT_EQ(read.entries.size(), static_cast<size_t>(kTableCapacity));
  // Entries start at word0, so index 4321 holds word4321. 20000 records minus the 10000 loaded
  // leaves 10000 not loaded.
  EXPECT_EQ(read.entries[4321], (std::pair<std::string, std::string>{"word4321", "词4321"}));
  EXPECT_EQ(read.outcome.not_loaded, 10000);
}

TEST(WordListReaderTest, AWordPastTheLimitMeansTheListIsDamaged) {
  const std::string longest(kMaxWordBytes, 'a');
  const Read fits = read_file("0.0.1\n" + longest + " 长");
  EXPECT_EQ(fits.outcome.status.kind, FileStatus::Kind::kOk);
  EXPECT_EQ(fits.entries, (Entries{{longest, "长"}}));
  for (const std::string& contents :
       {"0.0.1\n" + longest + "b 长", "0.0.1\nlong " + longest + "b", "0.0.1 " + longest + "b"}) {
    EXPECT_EQ(read_file(contents).outcome.status.kind, FileStatus::Kind::kDamaged);
  }
  const std::unique_ptr<ReadFile> in = MemoryDisk::file_of(longest + "b");
  std::string version;
  // An overlong first token already fails read_version.
  EXPECT_EQ(WordListReader(*in, -1).read_version(version).kind, FileStatus::Kind::kDamaged);
}

// A table of its own stops at the capacity the process-wide one has.
TEST(WordListReaderTest, ATableOfItsOwnHoldsNoMoreThanTheCapacity) {
  std::string contents = "0.0.1\n";
  // i runs from 0 to kTableCapacity, so there are 10001 records: w0 to w9999 fill slots 1 to
  // 10000, and w10000 is the one not loaded.
  for (int i = 0; i <= kTableCapacity; ++i) contents += "w" + std::to_string(i) + " 词\n";
  MemoryDisk disk;
  disk.files["word.list"] = contents;
  WordTable table;
  const ListLoad load = load_word_list(disk, table);
  ASSERT_EQ(load.state.kind, FileStatus::Kind::kOk);
  EXPECT_EQ(load.not_loaded, 1);
  EXPECT_EQ(table.view().count, kTableCapacity);
  EXPECT_EQ(table.view()[kTableCapacity].english, "w" + std::to_string(kTableCapacity - 1));
}

}  // namespace
