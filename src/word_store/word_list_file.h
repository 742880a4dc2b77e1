// The word list on disk, "word.list": the version token, then records of an
// English word and its Chinese meaning, all separated by whitespace.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "word_store/disk.h"
#include "word_store/word_table.h"

// The format's version, the first token of every list. The program's own
// version (console/program_version.h) is the same today but counts releases,
// not formats.
inline constexpr std::string_view kListFormatVersion = "0.0.1";
inline constexpr const char* kWordListName = "word.list";

// What loading the records found. The status is kOk, kUnreadable (the file
// could not be read) or kDamaged (a word longer than kMaxWordBytes: no list
// the program wrote).
struct LoadOutcome {
  FileStatus status;
  int not_loaded;  // records left out because the table was full
};

// Reads a word list from a file, in pieces split by TokenWalk
// (text/token_walk.h), never past size bytes (a negative size reads to the
// end): for the load and for the check before every write.
class WordListReader {
 public:
  WordListReader(ReadFile& in, long long size);
  // Reads the locked file from its start.
  WordListReader(AppendFile& in, long long size);
  ~WordListReader();
  // The first token; an empty or blank file gives an empty one. kOk,
  // kUnreadable or kDamaged, as LoadOutcome's status.
  FileStatus read_version(std::string& version);
  // Hands every record after the version to store.
  LoadOutcome load_records(const StoreEntry& store);

 private:
  class TokenStream;
  std::unique_ptr<TokenStream> tokens_;
};

// The file start-up opens; it stays open for the whole run.
class WordListSource {
 public:
  FileStatus open(Disk& disk);
  FileStatus read_version(std::string& version);
  LoadOutcome load_records(const StoreEntry& store);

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

// The pairs a list holds, told to a batch's owner under the list's lock so
// that a pair already there is not added again (see WordListBatch::finish).
class ListedPairs {
 public:
  virtual ~ListedPairs() = default;
  // The list is read through (again, when another file was put in its place).
  virtual void reading() = 0;
  // Told each record the list holds now, before any is asked about.
  virtual void listed(std::string_view english, std::string_view chinese) = 0;
  // Whether a pair was among those told.
  virtual bool holds(std::string_view english, std::string_view chinese) = 0;
};

// Appends many records as one batch: the records wait in memory; then the
// list is locked once, checked once (room left, a meaning for its last word)
// and replaced by a synced copy holding them, so that after any failure, kill
// or power cut it holds all of the batch or none of it.
class WordListBatch {
 public:
  explicit WordListBatch(Disk& disk);
  ~WordListBatch();
  WordListBatch(const WordListBatch&) = delete;
  WordListBatch& operator=(const WordListBatch&) = delete;

  // For a batch of many records: sets aside room for a full list's records,
  // so that their places are never copied as they grow. A batch of one record
  // goes without: under a tight memory limit an add could fail for want of it.
  void expect_many();
  // Takes a record, to be written by finish().
  void add(std::string_view english, std::string_view chinese);
  // What became of each record taken, in the order taken.
  enum class Fate {
    kWritten,  // in the list
    kListed,   // the list held the pair already
    kLeftOut,  // the list held kTableCapacity records
  };
  // Writes the records and syncs them. kAdded when those that fitted are in
  // the list (see fates()); else nothing of the batch is in it. When listed is
  // given, it is told the list's records under the lock and the pairs it
  // holds are not written again.
  AppendOutcome finish(ListedPairs* listed = nullptr);
  // After finish() gave kAdded.
  const std::vector<Fate>& fates() const { return fates_; }
  // After kDangling: the word that has no meaning.
  const std::string& dangling_word() const { return dangling_word_; }

 private:
  AppendOutcome lock(ListedPairs* listed);
  AppendOutcome fail(AppendOutcome outcome);
  // The records that go in, given the room and the listed pairs, setting fates_.
  std::string_view chosen(ListedPairs* listed);

  Disk& disk_;
  std::unique_ptr<AppendFile> file_;
  long long size_before_ = 0;      // where the list ended when the batch locked it
  long long room_ = 0;             // records the list could still take then
  std::string waiting_;            // the records, each on a line of its own
  std::vector<std::size_t> ends_;  // where each record ends in waiting_
  std::vector<Fate> fates_;
  std::string some_;  // the records chosen, when not all of them go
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
