// Writing the word list: creating it and appending records. Before each
// record the file is read through under the lock, so the checks that keep it
// loadable (capacity, a meaning for every word) hold for what the file holds
// now, whatever other copies of the program have added meanwhile.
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

AppendOutcome WordListAppender::append(const std::string& english, const std::string& chinese) {
  if (table_full()) return AppendOutcome::kFull;
  // Each record starts on a line of its own and has no line break after it.
  std::string record;
  record.reserve(english.size() + chinese.size() + 2);
  record += '\n';
  record += english;
  record += ' ';
  record += chinese;
  for (int attempt = 0; attempt < 10; ++attempt) {
    // A list that was deleted is never made again here: without its version
    // line it would not load.
    LockedFile::Status status;
    const std::unique_ptr<AppendFile> locked = disk_.lock(kWordListName, false, &status);
    if (!locked) return AppendOutcome::kFailed;
    AppendFile& file = *locked;
    const Census census = take_census(file);
    if (census.damaged) return AppendOutcome::kDamaged;
    if (!census.readable || !census.versioned) return AppendOutcome::kFailed;
    if (census.records >= kTableCapacity) return AppendOutcome::kFull;
    if (census.dangling) {
      // The new English word would become that word's meaning after a restart.
      dangling_word_ = census.last_word;
      return AppendOutcome::kDangling;
    }
    if (!file.append_synced(record)) return AppendOutcome::kFailed;
    // An editor or a sync tool may have renamed a copy over the list while it
    // was read through and written; the record then went to a file nobody
    // reads any more, so it goes to the one at the path now.
    if (file.still_at(kWordListName)) return AppendOutcome::kAdded;
  }
  return AppendOutcome::kFailed;
}
