// The import run whole on a disk in memory and a fake screen: what it says,
// the report it returns, the list it leaves, and how it ends when the list or
// the file fails it.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/fake_screen.h"
#include "gtest/gtest.h"
#include "text/test_texts.h"
#include "transfer/transfer.h"
#include "word_store/memory_disk.h"

namespace {

// A file that reads whole once (the survey of it), and fails from byte
// fail_from once read again from the start.
class FlakyRead final : public ReadFile {
 public:
  FlakyRead(std::unique_ptr<ReadFile> file, long long fail_from)
      : file_(std::move(file)), fail_from_(fail_from) {}
  long long read(char* buffer, std::size_t count) override {
    if (read_again_ && at_ >= fail_from_) return -1;
    const long long got = file_->read(buffer, count);
    if (got > 0) at_ += got;
    return got;
  }
  bool seek(long long offset) override {
    read_again_ = true;
    at_ = offset;
    return file_->seek(offset);
  }

 private:
  std::unique_ptr<ReadFile> file_;
  long long fail_from_;
  long long at_ = 0;
  bool read_again_ = false;
};

class FlakyDisk final : public MemoryDisk {
 public:
  long long fail_from = -1;  // where in.csv stops reading, or never

  std::unique_ptr<ReadFile> open_for_reading(const char* path, FileStatus* status,
                                             long long* size) override {
    std::unique_ptr<ReadFile> file = MemoryDisk::open_for_reading(path, status, size);
    if (!file || fail_from < 0 || std::string(path) != "in.csv") return file;
    return std::make_unique<FlakyRead>(std::move(file), fail_from);
  }
};

class ImportWordsTest : public ::testing::Test {
 protected:
  ImportResult import(const std::string& file, ListWrite mode = ListWrite::kWrite) {
    disk.files["in.csv"] = file;
    return import_words(disk, screen, "in.csv", mode);
  }

  FlakyDisk disk;
  FakeScreen screen;
};

TEST_F(ImportWordsTest, NewPairsAreAppendedAndTheReportSaysWhatBecameOfEachRow) {
  disk.files["word.list"] = local("0.0.1\napple 苹果");
  const ImportResult result =
      import("apple,苹果\napple,苹果公司\nbook,书\nbook,书本\npen,\ndesk,书桌\ndesk,书桌\n");
  EXPECT_EQ(result.outcome.end, Outcome::End::kFailed);  // a row was refused
  EXPECT_EQ(result.outcome.err, "");
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果\nbook 书；书本\ndesk 书桌"));
  EXPECT_EQ(screen.shown, "");
  ASSERT_TRUE(result.report);
  const ImportReport& report = *result.report;
  EXPECT_EQ(report.added, 2);
  EXPECT_EQ(report.skipped, 3);
  EXPECT_EQ(report.joined, 1);
  EXPECT_EQ(report.refusals.rows(), 1);
  EXPECT_EQ(import_summary(report),
            local("第5行：缺少中文意思\n"
                  "第2行：“apple”已在单词表中，意思是“苹果”，这里的“苹果公司”未添加\n"
                  "1行是文件中已有单词的其他词义，已并入该单词\n"
                  "已添加2个单词，跳过3个（单词表中已有或文件中重复），拒绝1行\n"));
}

TEST_F(ImportWordsTest, ADryRunSaysWhatItWouldAddAndWritesNothing) {
  const ImportResult result = import("pen,笔\nbook,书\n", ListWrite::kDryRun);
  EXPECT_EQ(result.outcome.end, Outcome::End::kDone);
  EXPECT_EQ(disk.files.count("word.list"), 0u);
  EXPECT_EQ(screen.shown, local("找不到word.list文件，导入时将新建\npen 笔\nbook 书\n"));
  ASSERT_TRUE(result.report);
  EXPECT_EQ(import_summary(*result.report),
            local("试运行，word.list未改动：将添加2个单词，跳过0个（单词表中已有或文件中重复），"
                  "拒绝0行\n"));
}

TEST_F(ImportWordsTest, PairsFromTheDictionaryAreMarkedSoInADryRunAndAddedAsABatch) {
  disk.files["word.list"] = local("0.0.1\napple 苹果");
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"pen", "笔"}, {"apple", "苹果"}, {"desk", ""}};
  const ImportResult dry = import_pairs(disk, screen, pairs, ListWrite::kDryRun);
  EXPECT_EQ(screen.shown, local("pen 笔    （词典）\n"));
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果"));
  ASSERT_TRUE(dry.report);
  EXPECT_EQ(import_summary(*dry.report),
            local("第3行：缺少中文意思\n"
                  "试运行，word.list未改动：将添加1个单词，跳过1个（单词表中已有或文件中重复），"
                  "拒绝1行\n"));

  const ImportResult written = import_pairs(disk, screen, pairs, ListWrite::kWrite);
  EXPECT_EQ(written.outcome.end, Outcome::End::kFailed);
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果\npen 笔"));
  ASSERT_TRUE(written.report);
  EXPECT_EQ(written.report->added, 1);
}

TEST_F(ImportWordsTest, AListThatCannotBeUsedOrMadeStopsTheImportBeforeItsRows) {
  struct Case {
    const char* name;
    bool has_list;
    bool writes_fail;
    std::string err;
  };
  const std::string long_word(kMaxWordBytes + 1, 'a');
  const Case cases[] = {
      {"damaged", true, false,
       local("word.list文件已损坏（有单词超过" + std::to_string(kMaxWordBytes) + "字节）\n")},
      {"not made", false, true, local("无法新建word.list文件\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disk.files.clear();
    screen.shown.clear();
    if (c.has_list) disk.files["word.list"] = "0.0.1\napple " + long_word + "\n";
    const std::string before = c.has_list ? disk.files["word.list"] : "";
    disk.writes_fail = c.writes_fail;
    const ImportResult result = import("pen,笔\n");
    EXPECT_EQ(result.outcome.end, Outcome::End::kFailed);
    EXPECT_EQ(result.outcome.err, c.err);
    EXPECT_FALSE(result.report);  // nothing to sum up: no row was read
    EXPECT_EQ(screen.shown, "");
    EXPECT_EQ(disk.files.count("word.list"), c.has_list ? 1u : 0u);
    if (c.has_list) {
      EXPECT_EQ(disk.files["word.list"], before);
    }
  }
}

TEST_F(ImportWordsTest, AFileThatCannotBeReadOnAddsTheRowsReadWhole) {
  disk.files["word.list"] = local("0.0.1\n");
  std::string file;
  // Past the first piece the import reads, so that some rows come whole.
  for (int i = 0; file.size() < 100000; ++i) file += "w" + std::to_string(i) + ",词\n";
  disk.fail_from = 1 << 16;
  const ImportResult result = import(file);
  EXPECT_EQ(result.outcome.end, Outcome::End::kBadInput);
  ASSERT_TRUE(result.report);
  const long long added = result.report->added;
  EXPECT_GT(added, 0);
  // The row cut by the failure is not taken; it is where the message points.
  EXPECT_EQ(result.outcome.err,
            local("无法读取文件“in.csv”，第" + std::to_string(added + 1) + "行起未导入\n"));
  const std::string& list = disk.files["word.list"];
  EXPECT_NE(list.find("\nw" + std::to_string(added - 1) + " "), std::string::npos);
  EXPECT_EQ(list.find("\nw" + std::to_string(added) + " "), std::string::npos);
}

// A TSV quote that never closes is read to the end of the file, then its
// field again as text from just after the quote, which is far behind by then.
// A read of the file failing at each call of either pass: the rows read whole
// before it are added, the rest not, and the message names the row it cut
// (or, between rows, the last row begun).
TEST_F(ImportWordsTest, AReadFailingAnywhereAroundGoingBackAddsTheRowsReadWhole) {
  constexpr long long kPiece = 1 << 16;
  struct Line {
    std::string english;
    long long start, end;
  };
  std::vector<Line> lines;  // line n of the file is lines[n - 1]
  std::string file;
  const auto add = [&](const std::string& english, const std::string& rest) {
    const long long start = static_cast<long long>(file.size());
    file += english + "\t" + rest + "\n";
    lines.push_back({english, start, static_cast<long long>(file.size())});
  };
  for (int i = 0; i < 100; ++i) add("w" + std::to_string(10000 + i), "词");
  const std::size_t quoted = lines.size();
  add("q", "\"词");
  for (int i = 100; i < 8000; ++i) add("w" + std::to_string(10000 + i), "词");
  const long long after_quote = lines[quoted].start + 3;
  const long long size = static_cast<long long>(file.size());
  ASSERT_GT(size - after_quote, kPiece);  // the quote is out of the piece at the end

  disk.files["word.list"] = local("0.0.1\n");
  const ImportResult whole = import(file);
  ASSERT_EQ(whole.outcome.end, Outcome::End::kDone);
  ASSERT_TRUE(whole.report);
  ASSERT_EQ(whole.report->added, static_cast<long long>(lines.size()));
  const std::string whole_list = disk.files["word.list"];
  // Records in the order of the rows: the list as it is with the first n.
  const auto list_of = [&](std::size_t rows) {
    return rows == lines.size()
               ? whole_list
               : whole_list.substr(0, whole_list.find("\n" + lines[rows].english + " "));
  };
  const int reads = disk.faults.calls(DiskCall::kRead);
  const long long first_pass = (size + kPiece - 1) / kPiece;
  const long long reads_of_rows = first_pass + (size - after_quote + kPiece - 1) / kPiece;

  for (long long nth = 1; nth <= reads_of_rows; ++nth) {
    SCOPED_TRACE(nth);
    disk.faults = DiskFaults();
    disk.faults.fail(DiskCall::kRead, static_cast<int>(reads - reads_of_rows + nth));
    disk.files["word.list"] = local("0.0.1\n");
    const ImportResult cut = import(file);
    // Before the quote is read as text, no row from it on comes whole.
    const bool going_back = nth > first_pass;
    const long long end =
        going_back ? after_quote + (nth - first_pass - 1) * kPiece : (nth - 1) * kPiece;
    std::size_t taken = 0, begun = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].end <= end && (going_back || i < quoted)) taken = i + 1;
      if (lines[i].start < end && (going_back || i <= quoted)) begun = i + 1;
    }
    EXPECT_EQ(cut.outcome.end, Outcome::End::kBadInput);
    ASSERT_TRUE(cut.report);
    EXPECT_EQ(cut.report->added, static_cast<long long>(taken));
    EXPECT_EQ(cut.outcome.err,
              local("无法读取文件“in.csv”，第" + std::to_string(begun) + "行起未导入\n"));
    // Compared whole but not printed: it runs to thousands of lines.
    EXPECT_TRUE(disk.files["word.list"] == list_of(taken)) << "not the list of the first " << taken;
  }
}

TEST_F(ImportWordsTest, TheProgressLineComesAfterASecondAndIsClearedAtTheEnd) {
  disk.files["word.list"] = local("0.0.1\n");
  disk.files["in.csv"] = "pen,笔\n";
  ImportProgress::Clock::time_point now{};
  // Each look at the clock is two seconds on; the line is drawn as the one
  // piece of the file comes in, before its lines are counted.
  const auto clock = [&now] { return now += std::chrono::seconds(2); };
  const ImportResult result = import_words(disk, screen, "in.csv", ListWrite::kWrite, clock);
  EXPECT_EQ(result.outcome.end, Outcome::End::kDone);
  ASSERT_EQ(screen.progress_lines.size(), 2u);
  EXPECT_EQ(screen.progress_lines[0], local("正在导入：已读0.0 MB / 0.0 MB（100%），0行"));
  EXPECT_EQ(screen.progress_lines[1], "");
}

TEST(ImportProgressTest, NotShownInTheFirstSecondThenRedrawnAFewTimesASecondThenCleared) {
  FakeScreen screen;
  ImportProgress::Clock::time_point now{};
  ImportProgress progress(screen, 4 << 20, [&now] { return now; });
  now += std::chrono::milliseconds(900);
  progress.update(1 << 20, 10);
  EXPECT_TRUE(screen.progress_lines.empty());
  now += std::chrono::milliseconds(100);
  progress.update(1 << 20, 10);
  now += std::chrono::milliseconds(100);
  progress.update(2 << 20, 20);  // too soon to draw again
  now += std::chrono::milliseconds(100);
  progress.update(2 << 20, 20);
  progress.clear();
  progress.clear();  // once is enough
  EXPECT_EQ(screen.progress_lines,
            (std::vector<std::string>{local("正在导入：已读1.0 MB / 4.0 MB（25%），10行"),
                                      local("正在导入：已读2.0 MB / 4.0 MB（50%），20行"), ""}));
}

}  // namespace
