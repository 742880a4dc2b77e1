// word.history, the record of every answer, beside word.list: one line per
// answer (review/history_line.h). It is only ever appended to; schedules are
// worked out by replaying it (review/deck.h).
#pragma once

#include <cstdint>
#include <functional>

#include "review/history_line.h"
#include "text/byte_digest.h"
#include "word_store/disk.h"

inline constexpr const char* kHistoryName = "word.history";

struct HistoryScan {
  FileStatus status;      // kOk, kMissing or kUnreadable
  long long damaged = 0;  // lines skipped because they are not answers
  // Resuming: the bytes before the place resumed at were not the ones
  // expected, and nothing was visited.
  bool start_differs = false;
  // What was read: the digest of every byte, and whether the last is a line
  // break (or there is none).
  ByteDigest read;
  bool ends_at_line_break = true;
};

// Where a line of word.history starts: what the cache of replayed schedules
// (review/replay_cache.h) keeps with the state before it.
class HistoryPlace {
 public:
  HistoryPlace(const ByteDigest& fed, std::string_view unfed, long long damaged)
      : fed_(fed), unfed_(unfed), damaged_(damaged) {}
  long long offset() const { return fed_.length() + static_cast<long long>(unfed_.size()); }
  // Lines before it skipped as damaged.
  long long damaged() const { return damaged_; }
  // The digest of the bytes before it, worked out only when asked for.
  std::uint64_t digest() const {
    ByteDigest before = fed_;
    before.add(unfed_);
    return before.value();
  }

 private:
  const ByteDigest& fed_;
  std::string_view unfed_;  // bytes after those of fed_, before the line
  long long damaged_;
};

// A place to go on from, and what is known of the lines before it.
struct HistoryResume {
  long long offset;
  std::uint64_t digest;  // of the bytes before it
  long long damaged;
};

// Streams word.history at path through visit, entry by entry in file order,
// never holding more than one line (a line too long to be an answer is
// skipped unread). visit returns whether it knew the entry's words; the words
// of any other entry are checked here, so a damaged line is counted whoever
// reads it.
HistoryScan scan_history(Disk& disk, const char* path,
                         const std::function<bool(const HistoryEntry&)>& visit);
// The same, visit told where each line starts. With resume, the lines before
// its place are not visited but their bytes are checked against its digest.
HistoryScan scan_history_from(
    Disk& disk, const char* path,
    const std::function<bool(const HistoryEntry&, const HistoryPlace&)>& visit,
    const HistoryResume* resume);

struct HistoryAppend {
  enum Outcome { kAppended, kListGone, kFailed } outcome;
  const char* file = nullptr;  // for kFailed, the file that failed
  std::string reason;          // and why
};

// Appends the entry's line to word.history (creating it), whole and synced,
// while holding word.list's lock like every change to the word list. The
// lock needs no write access to word.list, which review never changes.
HistoryAppend append_history(Disk& disk, const HistoryEntry& entry);

// The warning line (line break included), for standard error, for lines
// skipped as damaged or dated after now.
std::string skipped_history_warning(long long skipped);
