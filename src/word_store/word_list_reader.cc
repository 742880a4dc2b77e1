// Reading the word list: the version check and the record load.
#include <string_view>

#include "console/token_reader.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

bool read_version(std::FILE* in, std::string& version) {
  version.clear();
  read_token(in, version);
  return !std::ferror(in);
}

namespace {

// The rest of the stream in memory: one read instead of a call per byte keeps
// start-up with a full list close to start-up with an empty one.
bool read_rest(std::FILE* in, std::string& contents) {
  // Sized up front where the length is known, so a long list is not copied
  // again and again as the buffer grows.
  const long long size = file_size(in);
  if (size > 0) contents.reserve(static_cast<size_t>(size));
  char chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) contents.append(chunk, got);
  return !std::ferror(in);
}

}  // namespace

LoadOutcome load_records(std::FILE* in) {
  LoadOutcome outcome{false, 0};
  std::string contents;
  if (!read_rest(in, contents)) {
    outcome.read_error = true;
    return outcome;
  }
  const char* cursor = contents.data();
  const char* const end = cursor + contents.size();
  std::string_view english;
  std::string_view chinese;
  while (next_token(&cursor, end, english)) {
    // A last record cut short gets an empty meaning, not the previous one's.
    if (!next_token(&cursor, end, chinese)) chinese = {};
    if (!store_entry(english, chinese)) ++outcome.not_loaded;
  }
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
