// One line of word.history, both ways: time, English, Chinese, direction,
// grade, and, when a typed answer was not exactly right, what was typed;
// tab-separated, UTF-8. Lines of five or six fields are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "review/clock.h"
#include "review/fsrs.h"

// Which side of a word is shown: Chinese, English typed ("ce"); English,
// Chinese recalled ("ec"); or none, the English heard and typed ("listen").
// Each direction of a word has its own schedule.
enum class Direction { kChineseToEnglish, kEnglishToChinese, kListen };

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
