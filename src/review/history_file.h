// word.history, the record of every answer, beside word.list: one line per
// answer (review/history_line.h). It is only ever appended to; schedules are
// worked out by replaying it (review/deck.h).
#pragma once

#include <functional>

#include "review/history_line.h"
#include "word_store/disk.h"

inline constexpr const char* kHistoryName = "word.history";

struct HistoryScan {
  FileStatus status;  // kOk, kMissing or kUnreadable
  long long damaged;  // lines skipped because they are not answers
};

// Streams word.history at path through visit, entry by entry in file order,
// never holding more than one line (a line too long to be an answer is
// skipped unread). visit returns whether it knew the entry's words; the words
// of any other entry are checked here, so a damaged line is counted whoever
// reads it.
HistoryScan scan_history(Disk& disk, const char* path,
                         const std::function<bool(const HistoryEntry&)>& visit);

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
