// word.history, the record of every answer, beside word.list: UTF-8 text, one
// line per answer, tab-separated: time, English, Chinese, direction, grade,
// and, when a typed answer was not exactly right, what was typed. It is only
// ever appended to; schedules are worked out by replaying it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "review/clock.h"
#include "review/fsrs.h"

inline constexpr const char* kHistoryName = "word.history";

// Which side of a word is shown: Chinese, English typed ("ce"), or English,
// Chinese recalled ("ec"). Each direction of a word has its own schedule.
enum class Direction { kChineseToEnglish, kEnglishToChinese };

std::string_view direction_name(Direction direction);
std::optional<Direction> parse_direction(std::string_view name);

// One answer. The texts are UTF-8, single words as word.list holds them.
struct HistoryEntry {
  Seconds time;
  std::string_view english;
  std::string_view chinese;
  Direction direction;
  Grade grade;
  // What was typed, when it was not the English; empty when nothing was
  // typed or nothing is kept (a self-graded answer, a right one).
  std::string_view typed;
};

// The line for an entry, line break included. Control characters in what
// was typed are kept as '?', so the line stays one line of six fields.
std::string history_line(const HistoryEntry& entry);
// An entry from a line without its line break (a CR before it is allowed);
// nullopt for anything the program would not have written. The texts point
// into line.
std::optional<HistoryEntry> parse_history_line(std::string_view line);
// The same in two steps, so that a reader that finds both words among those
// it knows need not check them again: every field but the words, then the
// words (each a word as word.list holds it, valid UTF-8).
std::optional<HistoryEntry> parse_history_fields(std::string_view line);
bool history_words_valid(const HistoryEntry& entry);

enum class HistoryRead { kRead, kMissing, kUnreadable };

struct HistoryScan {
  HistoryRead status;
  long long damaged;  // lines skipped because they are not answers
};

// Streams word.history at path through visit, entry by entry in file order,
// never holding more than one line (a line too long to be an answer is
// skipped unread). visit returns whether it knew the entry's words; the words
// of any other entry are checked here, so a damaged line is counted whoever
// reads it.
HistoryScan scan_history(const char* path, const std::function<bool(const HistoryEntry&)>& visit);

struct HistoryAppend {
  enum Outcome { kAppended, kListGone, kFailed } outcome;
  const char* file = nullptr;  // for kFailed, the file that failed
  std::string reason;          // and why
};

// Appends the entry's line to word.history (creating it), whole and synced,
// while holding word.list's lock like every change to the word list. The
// lock needs no write access to word.list, which review never changes.
HistoryAppend append_history(const HistoryEntry& entry);

// The warning line (line break included), for standard error, for lines
// skipped as damaged or dated after now.
std::string skipped_history_warning(long long skipped);
