// Import and export on a disk in memory: the word list they leave or write
// out, and how they end.
#include "transfer/transfer.h"

#include <string>
#include <string_view>

#include "console/fake_screen.h"
#include "gtest/gtest.h"
#include "text/test_texts.h"
#include "word_store/memory_disk.h"
#include "word_store/word_table.h"

namespace {

// The program's texts and word.list are in the list's own encoding: UTF-8,
// or GBK on Windows; these tests spell them in UTF-8.

class TransferTest : public ::testing::Test {
 protected:
  // Each call overwrites in.csv on the memory disk, so one test can import several files in turn
  // against the same word.list.
  Outcome import(const std::string& file, ListWrite mode = ListWrite::kWrite) {
    disk.files["in.csv"] = file;
    return import_words(disk, screen, "in.csv", mode).outcome;
  }

  // Gathers every piece export_words writes into one string; with the empty phonetics function the
  // expected texts have two columns only.
  std::string exported(ExportFormat format, Outcome* outcome) {
    std::string out;
    *outcome = export_words(disk, format, [&out](std::string_view text) { out += text; }, {});
    return out;
  }

  MemoryDisk disk;
  FakeScreen screen;
};

TEST_F(TransferTest, ImportAppendsNewPairsOnly) {
  disk.files["word.list"] = local("0.0.1\napple 苹果");
  // Without named columns the one with Chinese characters is the meaning.
  const Outcome outcome = import("apple,苹果\n书,book\npen,笔\npen,笔\n");
  EXPECT_EQ(outcome.end, Outcome::End::kDone);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果\nbook 书\npen 笔"));
}

TEST_F(TransferTest, ImportCreatesAMissingListButADryRunLeavesItAlone) {
  EXPECT_EQ(import("apple\t苹果\n", ListWrite::kDryRun).end, Outcome::End::kDone);
  EXPECT_EQ(disk.files.count("word.list"), 0u);
  EXPECT_EQ(import("apple\t苹果\n").end, Outcome::End::kDone);
  // A list made by import starts with the version line and an empty line before the first pair.
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\n\napple 苹果"));
}

TEST_F(TransferTest, ImportEndsByWhatWentWrong) {
  disk.files["word.list"] = local("0.0.1\napple 苹果");
  // The pen row has no meaning, so the import fails, yet the book row before it is still added.
  EXPECT_EQ(import("book,书\npen\n").end, Outcome::End::kFailed);  // a row refused
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果\nbook 书"));

  disk.files.erase("in.csv");
  // The control byte in the name comes back as a question mark in the message.
  Outcome missing = import_words(disk, screen, "in\x01.csv", ListWrite::kWrite).outcome;
  EXPECT_EQ(missing.end, Outcome::End::kBadInput);
  EXPECT_EQ(missing.err, local("找不到文件“in?.csv”\n"));

  disk.failing_reads.insert("in.csv");
  const Outcome unreadable = import("book,书\n");
  EXPECT_EQ(unreadable.end, Outcome::End::kBadInput);
  EXPECT_EQ(unreadable.err, local("无法读取文件“in.csv”\n"));
  disk.failing_reads.clear();

  disk.writes_fail = true;
  const Outcome stopped = import("pen,笔\n");
  EXPECT_EQ(stopped.end, Outcome::End::kFailed);
  EXPECT_EQ(stopped.err, local("无法写入word.list文件，第1行起未导入\n"));
}

TEST_F(TransferTest, ABatchThatCannotBeSyncedIsCutBackAndAddsNothing) {
  disk.files["word.list"] = local("0.0.1\napple 苹果");
  // With syncs failing, the written batch is cut back and word.list keeps only its old pair.
  disk.syncs_fail = true;
  const Outcome outcome = import("1. pen n. 笔\n2. book n. 书\n");
  EXPECT_EQ(outcome.end, Outcome::End::kFailed);
  EXPECT_EQ(outcome.err, local("无法写入word.list文件，第1行起未导入\n"));
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果"));

  disk.syncs_fail = false;
  EXPECT_EQ(import("1. pen n. 笔\n2. book n. 书\n").end, Outcome::End::kDone);
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果\npen n.笔\nbook n.书"));
}

TEST_F(TransferTest, ExportWritesTsvOrCsvWithoutTheWordLackingItsMeaning) {
  disk.files["word.list"] = local("0.0.1\napple 苹果\n\"quoted\" 引号,逗号\npen");
  Outcome outcome;
  // TSV doubles the quotes inside a field and wraps it in quotes but leaves the comma bare, while
  // the CSV below also quotes the meaning that holds a comma; pen, lacking its meaning, only gets
  // a warning in err.
  EXPECT_EQ(exported(ExportFormat::kTsv, &outcome),
            "#separator:tab\n#columns:English\tChinese\n"
            "apple\t苹果\n\"\"\"quoted\"\"\"\t引号,逗号\n");
  EXPECT_EQ(outcome.end, Outcome::End::kDone);
  EXPECT_EQ(outcome.err, local("单词“pen”没有中文意思，未导出\n"));
  EXPECT_EQ(exported(ExportFormat::kCsv, &outcome),
            "English,Chinese\r\napple,苹果\r\n\"\"\"quoted\"\"\",\"引号,逗号\"\r\n");

  disk.files.clear();
  EXPECT_EQ(exported(ExportFormat::kTsv, &outcome), "");
  EXPECT_EQ(outcome.end, Outcome::End::kFailed);
  EXPECT_EQ(outcome.err, local("找不到word.list文件（单词表）\n"));
}

}  // namespace
