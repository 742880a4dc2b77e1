// word.history lines both ways, and streaming a file with damaged, overlong
// and unterminated lines.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "review/history_file.h"
#include "text/byte_digest.h"
#include "text/tokenizer.h"
#include "word_store/memory_disk.h"

namespace {

TEST(HistoryTest, LinesRoundTrip) {
  const struct {
    HistoryEntry entry;
    const char* line;
  } cases[] = {
      {{1767225600, "apple", "苹果", Direction::kEnglishToChinese, kHard, ""},
       "2026-01-01T00:00:00Z\tapple\t苹果\tec\t2\n"},
      {{1767225600, "a", "甲", Direction::kChineseToEnglish, kGood, ""},
       "2026-01-01T00:00:00Z\ta\t甲\tce\t3\n"},
      // What was typed is a sixth field, in every direction.
      {{1767225600, "effect", "效果", Direction::kChineseToEnglish, kAgain, "affect"},
       "2026-01-01T00:00:00Z\teffect\t效果\tce\t1\taffect\n"},
      {{1767225600, "effect", "效果", Direction::kListen, kAgain, "affect"},
       "2026-01-01T00:00:00Z\teffect\t效果\tlisten\t1\taffect\n"},
      {{1767225600, "a", "甲", Direction::kListen, kGood, ""},
       "2026-01-01T00:00:00Z\ta\t甲\tlisten\t3\n"},
      // Anything typed, spaces and Chinese included, on one line.
      {{0, "a", "甲", Direction::kEnglishToChinese, kAgain, "ice cream 冰"},
       "1970-01-01T00:00:00Z\ta\t甲\tec\t1\tice cream 冰\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string line = history_line(c.entry);
    EXPECT_EQ(line, c.line);
    // The entry's texts point into the line, which must outlive it.
    const std::string without_break = line.substr(0, line.size() - 1);
    const auto parsed = parse_history_line(without_break);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->time, c.entry.time);
    EXPECT_EQ(parsed->english, c.entry.english);
    EXPECT_EQ(parsed->chinese, c.entry.chinese);
    EXPECT_EQ(parsed->direction, c.entry.direction);
    EXPECT_EQ(parsed->grade, c.entry.grade);
    EXPECT_EQ(parsed->typed, c.entry.typed);
  }
}

TEST(HistoryTest, ReadsLinesEndingInACarriageReturnAndWritesControlsAsQuestionMarks) {
  EXPECT_TRUE(parse_history_line("2026-01-01T00:00:00Z\tapple\t苹果\tce\t4\r").has_value());
  EXPECT_EQ(parse_history_line("2026-01-01T00:00:00Z\ta\t甲\tce\t1\tice cream 冰\r")->typed,
            "ice cream 冰");
  // Control characters typed (a tab would add a field) are written as '?'.
  // So are C1 controls: the file is UTF-8 on every system.
  const HistoryEntry odd{
      0, "a", "甲", Direction::kChineseToEnglish, kAgain, "x\ty\x1b[2J\xc2\x9bz"};
  EXPECT_EQ(history_line(odd), "1970-01-01T00:00:00Z\ta\t甲\tce\t1\tx?y?[2J?z\n");
}

TEST(HistoryTest, RefusesWhatTheProgramWouldNotWrite) {
  for (const std::string line :
       {"",
        "2026-01-01T00:00:00Z\tapple\t苹果\tce",
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\t",
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t0",
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t33",
        "2026-01-01T00:00:00Z\tapple\t苹果\tCE\t3",
        "2026-01-01\tapple\t苹果\tce\t3",
        "2026-01-01T00:00:00Z\t\t苹果\tce\t3",
        "2026-01-01T00:00:00Z\tapple\t\tce\t3",
        "2026-01-01T00:00:00Z\tap ple\t苹果\tce\t3",
        "2026-01-01T00:00:00Z\tapple\t\xb9\xfb\tce\t3",  // GBK, not UTF-8
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\r\r",
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\tx\ty",        // seven fields
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\tx\x1by",      // a control character
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\tx\xc2\x9ey",  // a C1 control
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3\t\xb9\xfb",    // typed, not UTF-8
        "2026-01-01T00:00:00Z\tapple\t苹果\tce\t3x",
        "2026-01-01T00:00:00Z\tapple\t苹果\tLISTEN\t3",
        "2026-01-01T00:00:00Z\tapple\t苹果\tlistens\t3",
        "2026-01-01T00:00:00Z\tapple\t苹果\tlisten",
        "2026-01-01T00:00:00Z\tapple\t苹果\tlis\t3",
        "2026-01-01T00:00:00Z\tapple苹果\tlisten\t3",
        "2026-01-01T00:00:00Z\ta\t\tlisten\t3",
        "2026-01-01T00:00:00Z\t\tlisten\t3"}) {
    EXPECT_FALSE(parse_history_line(line).has_value()) << line;
  }
}

TEST(HistoryTest, ScanStreamsEntriesAndCountsDamage) {
  MemoryDisk disk;
  const std::string overlong(4 * kMaxWordBytes, 'x');
  const std::string text = "2026-01-01T00:00:00Z\ta\t甲\tce\t1\n\nnot an answer\n" + overlong +
                           "\n2026-01-02T00:00:00Z\tb\t乙\tec\t3\r\n" + overlong +
                           "\t\n2026-01-03T00:00:00Z\tc\t丙\tce\t4";
  disk.files["word.history"] = text;

  std::vector<std::string> seen;
  const HistoryScan scan = scan_history(disk, "word.history", [&seen](const HistoryEntry& entry) {
    seen.push_back(std::string(entry.english) + std::to_string(entry.grade));
    return true;
  });
  EXPECT_EQ(scan.status.kind, FileStatus::Kind::kOk);
  EXPECT_EQ(scan.damaged, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b3", "c4"}));

  const auto never = [](const HistoryEntry&) {
    ADD_FAILURE();
    return true;
  };
  disk.files.clear();
  EXPECT_EQ(scan_history(disk, "word.history", never).status.kind, FileStatus::Kind::kMissing);
  disk.unreadable.insert("word.history");
  EXPECT_EQ(scan_history(disk, "word.history", never).status.kind, FileStatus::Kind::kUnreadable);
  disk.unreadable.clear();
  disk.files["word.history"] = "2026-01-01T00:00:00Z\ta\t甲\tce\t1\n";
  disk.failing_reads.insert("word.history");
  EXPECT_EQ(scan_history(disk, "word.history", never).status.kind, FileStatus::Kind::kUnreadable);
}

TEST(HistoryTest, ScanReadsAFileSavedWithAByteOrderMark) {
  // Notepad on Windows may save a looked-at word.history with a UTF-8 byte order mark.
  MemoryDisk disk;
  disk.files["word.history"] =
      "\xef\xbb\xbf"
      "2026-01-01T00:00:00Z\ta\t甲\tce\t1\r\n2026-01-02T00:00:00Z\tb\t乙\tce\t3\r\n";
  std::vector<std::string> seen;
  const HistoryScan scan = scan_history(disk, "word.history", [&seen](const HistoryEntry& entry) {
    seen.push_back(std::string(entry.english) + std::to_string(entry.grade));
    return true;
  });
  EXPECT_EQ(scan.damaged, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b3"}));
}

// A read failing at each call of a scan that resumes part way: while the
// start is digested nothing is visited; after, every line read whole before
// the failure is visited where it starts, a line the failure cut counts as
// damaged, and the file is unreadable.
TEST(HistoryTest, AReadFailingAnywhereInAResumedScanLeavesWhatWasReadWhole) {
  constexpr long long kPiece = 1 << 16;
  MemoryDisk disk;
  std::string text;
  std::vector<long long> starts;  // of each line
  for (int i = 0; i < 6000; ++i) {
    starts.push_back(static_cast<long long>(text.size()));
    text += "2026-01-01T00:00:00Z\tw" + std::to_string(10000 + i) + "\t甲\tce\t1\n";
  }
  const long long line_bytes = static_cast<long long>(text.size()) / 6000;
  disk.files["word.history"] = text;
  const std::size_t first = 2000;  // the line resumed at
  const long long offset = starts[first];
  ByteDigest before;
  before.add(std::string_view(text).substr(0, static_cast<std::size_t>(offset)));
  const HistoryResume resume{offset, before.value(), 5};

  struct Seen {
    HistoryScan scan;
    std::vector<std::string> lines;  // each visited line's word and where it starts
  };
  const auto scan = [&disk, &resume] {
    Seen seen;
    seen.scan = scan_history_from(
        disk, "word.history",
        [&seen](const HistoryEntry& entry, const HistoryPlace& place) {
          seen.lines.push_back(std::string(entry.english) + "@" + std::to_string(place.offset()));
          return true;
        },
        &resume);
    return seen;
  };
  const auto lines_before = [&](long long end) {
    std::vector<std::string> lines;
    for (std::size_t i = first; i < starts.size() && starts[i] + line_bytes <= end; ++i)
      lines.push_back("w" + std::to_string(10000 + i) + "@" + std::to_string(starts[i]));
    return lines;
  };

  const Seen whole = scan();
  EXPECT_TRUE(whole.scan.status.ok());
  EXPECT_FALSE(whole.scan.start_differs);
  EXPECT_EQ(whole.scan.damaged, 5);
  EXPECT_EQ(whole.lines, lines_before(static_cast<long long>(text.size())));
  const int reads = disk.faults.calls(DiskCall::kRead);
  // The start in pieces up to the place, then the rest and the empty read at its end.
  const long long digest_reads = (offset + kPiece - 1) / kPiece;
  ASSERT_EQ(reads, digest_reads + (static_cast<long long>(text.size()) - offset) / kPiece + 2);

  for (int nth = 1; nth <= reads; ++nth) {
    SCOPED_TRACE(nth);
    disk.faults = DiskFaults();
    disk.faults.fail(DiskCall::kRead, nth);
    const Seen cut = scan();
    EXPECT_EQ(cut.scan.status.kind, FileStatus::Kind::kUnreadable);
    EXPECT_FALSE(cut.scan.start_differs);
    if (nth <= digest_reads) {
      EXPECT_EQ(cut.scan.damaged, 0);
      EXPECT_TRUE(cut.lines.empty());
      continue;
    }
    const long long end =
        std::min(offset + (nth - 1 - digest_reads) * kPiece, static_cast<long long>(text.size()));
    // No piece ends just before a line break, where a line cut would read whole.
    ASSERT_NE((end - offset) % line_bytes, line_bytes - 1);
    EXPECT_EQ(cut.scan.damaged, 5 + ((end - offset) % line_bytes != 0 ? 1 : 0));
    EXPECT_EQ(cut.lines, lines_before(end));
  }
}

}  // namespace
