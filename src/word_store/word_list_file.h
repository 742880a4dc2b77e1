// The word list on disk, "word.list": the version token, then records of an
// English word and its Chinese meaning, all separated by whitespace.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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

// Appends records to the word list. Each record goes to the file that is at
// the path now, under the list's lock, and is synced before it counts as added.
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
