// The two sinks of an import: a dry run says what would go in; a batch
// writes it to word.list, and the notes of the entries written to word.notes.
#include "transfer/import_sink.h"

#include <string_view>

#include "transfer/pair_set.h"
#include "word_store/word_notes.h"
#include "word_store/word_table.h"

namespace {

class DryRunSink final : public ImportSink {
 public:
  explicit DryRunSink(Screen& screen) : screen_(screen) {}

  bool missing_list(Outcome&) override {
    screen_.say("找不到word.list文件，导入时将新建\n");
    return true;
  }

  AppendOutcome write(std::vector<HeldEntry>& entries, ImportReport& report, Outcome&) override {
    for (HeldEntry& entry : entries) {
      // Exactly as the record would stand in word.list.
      screen_.say(entry.english + " " + entry.meaning +
                  (entry.from_dictionary ? "    （词典）\n" : "\n"));
      ++report.added;
      if (!entry.notes.empty()) ++report.noted;
      std::string().swap(entry.english);
      std::string().swap(entry.meaning);
    }
    return AppendOutcome::kAdded;
  }

 private:
  Screen& screen_;
};

// The pairs word.list holds when the batch is written, so that a pair another
// copy added since the list was loaded goes in once.
class PairsInList : public ListedPairs {
 public:
  void reading() override { pairs_ = PairSet(kTableCapacity); }
  void listed(std::string_view english, std::string_view chinese) override {
    if (!pairs_.contains(english, chinese)) pairs_.insert_found();
  }
  bool holds(std::string_view english, std::string_view chinese) override {
    return pairs_.contains(english, chinese);
  }

 private:
  PairSet pairs_{0};
};

class BatchSink final : public ImportSink {
 public:
  BatchSink(Disk& disk, Screen& screen) : disk_(disk), screen_(screen), batch_(disk) {
    batch_.expect_many();
  }

  bool missing_list(Outcome& outcome) override {
    if (!create_word_list(disk_)) {
      outcome.fail(Outcome::End::kFailed, "无法新建word.list文件");
      return false;
    }
    screen_.say("已新建word.list文件\n");
    return true;
  }

  // An entry's place in the batch is its place among the entries.
  AppendOutcome write(std::vector<HeldEntry>& entries, ImportReport& report,
                      Outcome& outcome) override {
    for (HeldEntry& entry : entries) {
      batch_.add(entry.english, entry.meaning);
      std::string().swap(entry.english);
      std::string().swap(entry.meaning);
    }
    PairsInList listed;
    const AppendOutcome written = batch_.finish(&listed);
    if (written != AppendOutcome::kAdded) return written;
    const std::vector<WordListBatch::Fate>& fates = batch_.fates();
    for (std::size_t i = 0; i < fates.size(); ++i) {
      switch (fates[i]) {
        case WordListBatch::Fate::kWritten:
          ++report.added;
          break;
        case WordListBatch::Fate::kListed:
          ++report.skipped;
          break;
        case WordListBatch::Fate::kLeftOut:
          report.full(entries[i].line);
          break;
      }
    }
    keep_notes(entries, report, outcome);
    return written;
  }

  std::string dangling_word() const override { return batch_.dangling_word(); }

 private:
  // The notes of the entries the batch wrote, after word.list holds them.
  void keep_notes(const std::vector<HeldEntry>& entries, ImportReport& report, Outcome& outcome) {
    std::string lines;
    const std::vector<WordListBatch::Fate>& fates = batch_.fates();
    for (std::size_t i = 0; i < fates.size() && i < entries.size(); ++i) {
      if (fates[i] != WordListBatch::Fate::kWritten || entries[i].notes.empty()) continue;
      lines += entries[i].notes;
      ++report.noted;
    }
    if (lines.empty()) return;
    int error = 0;
    if (!append_word_notes(disk_, lines, &error)) {
      report.noted = 0;  // the summary must not say they were kept
      outcome.fail(Outcome::End::kFailed, "单词已添加，但音标和例句无法写入word.notes（" +
                                              describe_file_error(error) + "）");
    }
  }

  Disk& disk_;
  Screen& screen_;
  WordListBatch batch_;
};

}  // namespace

std::unique_ptr<ImportSink> dry_run_sink(Screen& screen) {
  return std::make_unique<DryRunSink>(screen);
}

std::unique_ptr<ImportSink> batch_sink(Disk& disk, Screen& screen) {
  return std::make_unique<BatchSink>(disk, screen);
}
