// The word list on disk, "word.list": the version token, then records of an
// English word and its Chinese meaning, all separated by whitespace.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "word_store/disk.h"

// The format's version, the first token of every list. The program's own
// version (console/program_version.h) is the same today but counts releases,
// not formats.
inline constexpr std::string_view kListFormatVersion = "0.0.1";
inline constexpr const char* kWordListName = "word.list";

enum class ReadStatus {
  kOk,
  kError,    // the file could not be read
  kDamaged,  // a word longer than kMaxWordBytes: no list the program wrote
};

// What loading the records found.
struct LoadOutcome {
  ReadStatus status;
  int not_loaded;  // records left out because the table was full
};

// Reads a word list from a file, in pieces, never past size bytes (a
// negative size reads to the end).
class WordListReader {
 public:
  WordListReader(ReadFile& in, long long size);
  ~WordListReader();
  // The first token; an empty or blank file gives an empty one.
  ReadStatus read_version(std::string& version);
  // Loads every record after the version into the word table.
  LoadOutcome load_records();

 private:
  class TokenStream;
  std::unique_ptr<TokenStream> tokens_;
};

// The file start-up opens; it stays open for the whole run.
class WordListSource {
 public:
  OpenStatus open(Disk& disk);
  ReadStatus read_version(std::string& version);
  LoadOutcome load_records();

 private:
  std::unique_ptr<ReadFile> file_;
  std::unique_ptr<WordListReader> reader_;
};

// Makes a new word list holding just the version. Never replaces an existing file.
bool create_word_list(Disk& disk);

// How adding one record to the word list went.
enum class AppendOutcome {
  kAdded,     // in the file and synced
  kFull,      // the list already holds kTableCapacity records
  kDangling,  // the list ends in a word without its meaning; nothing written
  kDamaged,   // the list holds a word too long to load; nothing written
  kFailed,    // the file could not be written; nothing of the record left in it
};

// Appends many records as one batch: the list is locked once, checked once
// (room left, a meaning for its last word), written in one piece or a few
// whole ones, and synced once. The records go to the file that is at the path
// when they are synced; on any failure the list is cut back to where it ended
// before the batch, and nothing counts as added.
class WordListBatch {
 public:
  explicit WordListBatch(Disk& disk);
  ~WordListBatch();
  WordListBatch(const WordListBatch&) = delete;
  WordListBatch& operator=(const WordListBatch&) = delete;

  // For a batch of many records: sets aside room for a whole piece and a full
  // list's records, so that they are never copied as they grow. A batch of
  // one record goes without: the room would count against the program's
  // memory, and under a tight limit an add could fail for want of it.
  void expect_many();
  // Takes a record. Records wait in memory for finish(); once they pass
  // kPieceBytes the list is locked and checked, they are written, and the lock
  // is kept until finish(), so memory stays bounded. False once the list has
  // failed the batch: finish() tells how.
  bool add(std::string_view english, std::string_view chinese);
  // Writes what waits and syncs it. kAdded when the records are in the list,
  // those that fitted: see written(). Else nothing of the batch is in it.
  AppendOutcome finish();
  // After finish() gave kAdded: how many records, from the first taken, are
  // in the list. Those after them did not fit: it held kTableCapacity.
  long long written() const { return written_; }
  // After kDangling: the word that has no meaning.
  const std::string& dangling_word() const { return dangling_word_; }

  static constexpr std::size_t kPieceBytes = std::size_t{8} << 20;

 private:
  AppendOutcome lock();
  AppendOutcome write_waiting();
  AppendOutcome fail(AppendOutcome outcome);

  Disk& disk_;
  std::unique_ptr<AppendFile> file_;
  long long size_before_ = 0;      // where the list ended when the batch locked it
  long long room_ = 0;             // records the list could still take then
  std::string waiting_;            // records not written yet
  std::vector<std::size_t> ends_;  // where each waiting record ends in waiting_
  long long written_ = 0;
  bool wrote_early_ = false;  // pieces went out before finish()
  AppendOutcome failed_ = AppendOutcome::kAdded;
  std::string dangling_word_;
};

// Appends records to the word list one at a time, each a batch of its own:
// under the list's lock, synced before it counts as added.
class WordListAppender {
 public:
  explicit WordListAppender(Disk& disk) : disk_(disk) {}
  AppendOutcome append(const std::string& english, const std::string& chinese);
  // After kDangling: the word that has no meaning.
  const std::string& dangling_word() const { return dangling_word_; }

 private:
  Disk& disk_;
  std::string dangling_word_;
};
