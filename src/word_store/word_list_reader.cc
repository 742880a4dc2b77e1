// Reading the word list: the version check and the record load.
#include "console/token_reader.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

bool read_version(std::FILE* in, std::string& version) {
  version.clear();
  read_token(in, version);
  return !std::ferror(in);
}

LoadOutcome load_records(std::FILE* in) {
  LoadOutcome outcome{false, 0};
  std::string english;
  std::string chinese;
  while (read_token(in, english)) {
    // A last record cut short gets an empty meaning, not the previous one's.
    if (!read_token(in, chinese)) chinese.clear();
    if (!store_entry(english, chinese)) ++outcome.not_loaded;
  }
  outcome.read_error = std::ferror(in) != 0;
  return outcome;
}

OpenStatus WordListSource::open() {
  OpenStatus status;
  file_.reset(open_for_reading(kWordListName, &status));
  return status;
}

bool WordListSource::read_version(std::string& version) {
  return ::read_version(file_.get(), version);
}

LoadOutcome WordListSource::load_records() { return ::load_records(file_.get()); }
