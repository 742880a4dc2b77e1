// The word list on disk, "word.list": the version token, then records of an
// English word and its Chinese meaning, all separated by whitespace.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "word_store/file_access.h"

inline constexpr std::string_view kVersion = "0.0.1";
inline constexpr const char* kWordListName = "word.list";

// What loading the records found.
struct LoadOutcome {
  bool read_error;
  int not_loaded;  // records left out because the table was full
};

// Reads the version token; false on a read error. An empty or blank file gives
// an empty token.
bool read_version(std::FILE* in, std::string& version);
// Loads every record after the version into the word table.
LoadOutcome load_records(std::FILE* in);

// The stream start-up opens; it stays open for the whole run.
class WordListSource {
 public:
  OpenStatus open();
  bool read_version(std::string& version);
  LoadOutcome load_records();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

// Makes a new word list holding just the version. Never replaces an existing file.
bool create_word_list();

// The add-words command's stream: each record is written and flushed whole.
class WordListAppender {
 public:
  WordListAppender();
  bool append(const std::string& english, const std::string& chinese);

 private:
  AppendFile file_;
};
