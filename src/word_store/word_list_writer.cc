// Writing the word list: creating it and appending records. Before each
// record the file is read through under the lock, so the checks that keep it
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

Census take_census(AppendFile& file) {
  Census census;
  long long tokens = 0;
  bool in_token = false;
  std::string first;
  std::string last;
  char buffer[1 << 16];
  // Only what the file held when the lock was taken: a program that appends
  // without the lock cannot keep the count from ending.
  const long long size = file.size();
  if (size < 0) return census;
  long long offset = 0;
  while (offset < size) {
    const long long got = file.read_at(offset, buffer, sizeof buffer);
    if (got < 0) return census;
    if (got == 0) break;
    offset += got;
    for (long long i = 0; i < got; ++i) {
      const unsigned char byte = static_cast<unsigned char>(buffer[i]);
      if (is_blank(byte)) {
        in_token = false;
        continue;
      }
      if (!in_token) {
        in_token = true;
        ++tokens;
        last.clear();
      }
      if (tokens == 1 && first.size() <= kListFormatVersion.size())
        first.push_back(static_cast<char>(byte));
      if (last.size() == kMaxWordBytes) {
        // Such a list no longer loads; no need to read the rest of it.
        census.damaged = true;
        return census;
      }
      last.push_back(static_cast<char>(byte));
    }
  }
  census.readable = true;
  census.versioned = first == kListFormatVersion;
  const long long words = tokens > 0 ? tokens - 1 : 0;
  census.records = (words + 1) / 2;
  census.dangling = words % 2 == 1;
  if (census.dangling) census.last_word = last;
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
  // A piece goes out once it reaches kPieceBytes, with the record that took it
  // there: room for the longest one past the piece, or the waiting records are
  // copied at every piece after all. The system hands the memory out only as
  // it is written, so a batch that turns out small costs no more.
  waiting_.reserve(kPieceBytes + 2 * kMaxWordBytes + 2);
  ends_.reserve(kTableCapacity);
}

AppendOutcome WordListBatch::fail(AppendOutcome outcome) {
  if (file_ && outcome == AppendOutcome::kFailed) file_->cut_to(size_before_);
  file_.reset();
  failed_ = outcome;
  written_ = 0;
  return outcome;
}

AppendOutcome WordListBatch::lock() {
  // A list that was deleted is never made again here: without its version
  // line it would not load.
  LockedFile::Status status;
  int error = 0;
  file_ = disk_.lock(kWordListName, false, true, &status, &error);
  if (!file_) return fail(AppendOutcome::kFailed);
  size_before_ = file_->size();
  const Census census = take_census(*file_);
  if (census.damaged) return fail(AppendOutcome::kDamaged);
  if (size_before_ < 0 || !census.readable || !census.versioned) {
    file_.reset();  // nothing written, nothing to cut back
    return fail(AppendOutcome::kFailed);
  }
  if (census.dangling) {
    // The next English word would become that word's meaning after a restart.
    dangling_word_ = census.last_word;
    return fail(AppendOutcome::kDangling);
  }
  room_ = kTableCapacity - census.records;
  return AppendOutcome::kAdded;
}

// Writes the waiting records that fit, in one piece.
AppendOutcome WordListBatch::write_waiting() {
  std::size_t records = ends_.size();
  const long long room = room_ - written_;
  if (static_cast<long long>(records) > room)
    records = static_cast<std::size_t>(room > 0 ? room : 0);
  if (records > 0) {
    if (!file_->append(std::string_view(waiting_).substr(0, ends_[records - 1]))) {
      return fail(AppendOutcome::kFailed);
    }
    written_ += static_cast<long long>(records);
  }
  return AppendOutcome::kAdded;
}

bool WordListBatch::add(std::string_view english, std::string_view chinese) {
  if (failed_ != AppendOutcome::kAdded) return false;
  // Each record starts on a line of its own and has no line break after it.
  waiting_ += '\n';
  waiting_ += english;
  waiting_ += ' ';
  waiting_ += chinese;
  ends_.push_back(waiting_.size());
  if (waiting_.size() < kPieceBytes) return true;
  if (!file_ && lock() != AppendOutcome::kAdded) return false;
  if (write_waiting() != AppendOutcome::kAdded) return false;
  wrote_early_ = true;
  waiting_.clear();
  ends_.clear();
  return true;
}

AppendOutcome WordListBatch::finish() {
  if (failed_ != AppendOutcome::kAdded) return failed_;
  if (!file_ && ends_.empty()) return AppendOutcome::kAdded;
  const long long written_before = written_;
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (!file_ && lock() != AppendOutcome::kAdded) return failed_;
    if (write_waiting() != AppendOutcome::kAdded) return failed_;
    if (!file_->sync()) return fail(AppendOutcome::kFailed);
    // An editor or a sync tool may have renamed a copy over the list while it
    // was read through and written; the records then went to a file nobody
    // reads any more, so they go to the one at the path now, while they are
    // all still here to write again.
    if (file_->still_at(kWordListName)) {
      file_.reset();
      return AppendOutcome::kAdded;
    }
    if (wrote_early_) return fail(AppendOutcome::kFailed);
    file_.reset();
    written_ = written_before;
  }
  return fail(AppendOutcome::kFailed);
}

AppendOutcome WordListAppender::append(const std::string& english, const std::string& chinese) {
  if (table_full()) return AppendOutcome::kFull;
  WordListBatch batch(disk_);
  batch.add(english, chinese);
  const AppendOutcome outcome = batch.finish();
  if (outcome == AppendOutcome::kDangling) dangling_word_ = batch.dangling_word();
  if (outcome == AppendOutcome::kAdded && batch.written() == 0) return AppendOutcome::kFull;
  return outcome;
}
