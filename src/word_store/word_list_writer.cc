// Writing the word list: creating it and adding records. Before each
// batch the file is read through under the lock, so the checks that keep it
// loadable (capacity, a meaning for every word) hold for what the file holds
// now, whatever other copies of the program have added meanwhile.
#include <memory>
#include <string>

#include "text/tokenizer.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

namespace {

// What the file at the path holds now, counted without keeping it.
struct Census {
  bool readable = false;
  bool damaged = false;    // a word longer than kMaxWordBytes
  bool versioned = false;  // its first token is the version
  long long records = 0;   // a last word without a meaning counts as a record
  bool dangling = false;   // the last record has no meaning
  std::string last_word;   // the last token, when dangling
};

// Tells listed, when given, each whole record.
Census take_census(AppendFile& file, ListedPairs* listed) {
  Census census;
  // Only what the file held when the lock was taken: a program that appends
  // without the lock cannot keep the count from ending.
  const long long size = file.size();
  if (size < 0) return census;
  WordListReader reader(file, size);
  std::string version;
  FileStatus status = reader.read_version(version);
  if (status.ok()) {
    // Only a last record cut short has an empty meaning: tokens are never empty.
    status = reader
                 .load_records([&](std::string_view english, std::string_view chinese) {
                   ++census.records;
                   if (chinese.empty()) {
                     census.dangling = true;
                     census.last_word = english;
                   } else if (listed) {
                     listed->listed(english, chinese);
                   }
                   return true;
                 })
                 .status;
  }
  // Such a list no longer loads; the rest of it was not read.
  census.damaged = status.is(FileStatus::Kind::kDamaged);
  if (!status.ok()) return census;
  census.readable = true;
  census.versioned = version == kListFormatVersion;
  return census;
}

}  // namespace

bool create_word_list(Disk& disk) {
  std::string header(kListFormatVersion);
  header += '\n';
  return disk.create_new_file(kWordListName, header);
}

WordListBatch::WordListBatch(Disk& disk) : disk_(disk) {}
WordListBatch::~WordListBatch() = default;

void WordListBatch::expect_many() {
  ends_.reserve(kTableCapacity);
  fates_.reserve(kTableCapacity);
}

AppendOutcome WordListBatch::fail(AppendOutcome outcome) {
  file_.reset();
  return outcome;
}

AppendOutcome WordListBatch::lock(ListedPairs* listed) {
  // A list that was deleted is never made again here: without its version
  // line it would not load.
  FileStatus status;
  file_ = disk_.lock(kWordListName, IfMissing::kFail, Access::kReadWrite, &status,
                     LockedFile::Renamed::kOver);
  if (!file_) return fail(AppendOutcome::kFailed);
  size_before_ = file_->size();
  if (listed) listed->reading();
  const Census census = take_census(*file_, listed);
  if (census.damaged) return fail(AppendOutcome::kDamaged);
  if (size_before_ < 0 || !census.readable || !census.versioned)
    return fail(AppendOutcome::kFailed);
  if (census.dangling) {
    // The next English word would become that word's meaning after a restart.
    dangling_word_ = census.last_word;
    return fail(AppendOutcome::kDangling);
  }
  room_ = kTableCapacity - census.records;
  return AppendOutcome::kAdded;
}

std::string_view WordListBatch::chosen(ListedPairs* listed) {
  fates_.assign(ends_.size(), Fate::kWritten);
  long long room = room_;
  std::string& records = some_;
  bool all = true;
  std::size_t start = 0;
  for (std::size_t i = 0; i < ends_.size(); start = ends_[i++]) {
    const std::string_view record = std::string_view(waiting_).substr(start, ends_[i] - start);
    if (listed) {
      const std::size_t space = record.find(' ');
      if (listed->holds(record.substr(1, space - 1), record.substr(space + 1)))
        fates_[i] = Fate::kListed;
    }
    if (fates_[i] == Fate::kWritten && room-- <= 0) fates_[i] = Fate::kLeftOut;
    if (fates_[i] != Fate::kWritten) {
      // The records before it go on their own; a batch that all goes needs no copy.
      if (all) records.assign(waiting_, 0, start);
      all = false;
    } else if (!all) {
      records += record;
    }
  }
  return all ? std::string_view(waiting_) : std::string_view(records);
}

void WordListBatch::add(std::string_view english, std::string_view chinese) {
  // Each record starts on a line of its own and has no line break after it.
  waiting_ += '\n';
  waiting_ += english;
  waiting_ += ' ';
  waiting_ += chinese;
  ends_.push_back(waiting_.size());
}

AppendOutcome WordListBatch::finish(ListedPairs* listed) {
  if (ends_.empty()) return AppendOutcome::kAdded;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const AppendOutcome locked = lock(listed);
    if (locked != AppendOutcome::kAdded) return locked;
    const std::string_view records = chosen(listed);
    // An editor or a sync tool may have renamed a copy over the list while it
    // was read through; the records then go to the one at the path now.
    const LockedFile::Replaced replaced =
        records.empty() ? LockedFile::Replaced::kDone
                        : file_->replace_with(kWordListName, size_before_, records);
    if (replaced == LockedFile::Replaced::kFailed) return fail(AppendOutcome::kFailed);
    file_.reset();
    if (replaced == LockedFile::Replaced::kDone) return AppendOutcome::kAdded;
  }
  return fail(AppendOutcome::kFailed);
}

AppendOutcome WordListAppender::append(const std::string& english, const std::string& chinese) {
  WordListBatch batch(disk_);
  batch.add(english, chinese);
  const AppendOutcome outcome = batch.finish();
  if (outcome == AppendOutcome::kDangling) dangling_word_ = batch.dangling_word();
  if (outcome == AppendOutcome::kAdded && batch.fates().front() != WordListBatch::Fate::kWritten)
    return AppendOutcome::kFull;
  return outcome;
}
