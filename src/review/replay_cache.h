// word.cache beside word.list: the state replaying word.history left after
// the lines of its start, so that a later run replays only the lines after
// them. It is used only while it was made from the same bytes of the history,
// the same words, direction, retention and learner's days; deleting it or
// any damage to it costs only time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "review/confusions.h"
#include "review/fsrs.h"
#include "review/history_file.h"
#include "review/learner_day.h"
#include "word_store/disk.h"

inline constexpr const char* kCacheName = "word.cache";

// Only a history start of this many bytes is worth a file of its own: a
// shorter one is replayed as fast as the file is read.
inline constexpr long long kCachedBytesAtLeast = 256 * 1024;

struct CachedWord {
  Card card;
  int again = 0;
};

// A learner's day with answers, and where it began and ended in the time
// zone it was counted in: the days are the same only in a zone that agrees.
struct CachedDay {
  Day day;
  int answers;
  Seconds start;
  Seconds end;
};

struct ReplayCheckpoint {
  // What the state depends on beside the history.
  Direction direction = Direction::kChineseToEnglish;
  double retention = 0;
  std::uint64_t words_digest = 0;  // of the deck's words, in order
  // The start of the history replayed: every line before offset, each dated
  // at latest or before.
  HistoryResume resume{0, 0, 0};
  Seconds latest = 0;
  std::vector<CachedDay> days;
  std::vector<ConfusedPair> confusions;
  // The words in the deck's order: given to be written, or read as records
  // in the bytes of the file, each decoded only when it is used.
  std::vector<CachedWord> words;
  std::string_view word_records;
  std::size_t word_count() const;
  CachedWord word(std::size_t index) const;
};

std::string encode_checkpoint(const ReplayCheckpoint& checkpoint);
// nullopt for anything encode_checkpoint of this program would not have made;
// the checkpoint's word records are in bytes.
std::optional<ReplayCheckpoint> decode_checkpoint(std::string_view bytes);

// The checkpoint in word.cache, its records in bytes; nullopt when there is
// none to use.
std::optional<ReplayCheckpoint> read_checkpoint(Disk& disk, std::size_t deck_words,
                                                std::string& bytes);
// Puts the checkpoint in word.cache, replacing it whole; a failure only means
// the next run replays more.
void write_checkpoint(Disk& disk, const ReplayCheckpoint& checkpoint);
