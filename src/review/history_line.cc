// The text of one word.history line, both ways.
#include "review/history_line.h"

#include <array>
#include <charconv>

#include "text/encoding.h"
#include "text/printable.h"
#include "text/tokenizer.h"

namespace {

// A word as word.list can hold it: not empty, no whitespace, valid UTF-8.
bool is_word(std::string_view text) {
  bool ascii = true;
  for (const char byte : text) {
    if (is_blank(static_cast<unsigned char>(byte))) return false;
    ascii = ascii && static_cast<unsigned char>(byte) < 0x80;
  }
  return !text.empty() && (ascii || is_valid_utf8(text));
}

// What was typed as the program writes it: not empty, valid UTF-8, no
// control characters (a tab would start a seventh field).
bool is_typed_field(std::string_view text) {
  return !text.empty() && is_valid_utf8(text) && printable_utf8(text) == text;
}

}  // namespace

std::string_view direction_name(Direction direction) {
  switch (direction) {
    case Direction::kChineseToEnglish:
      return "ce";
    case Direction::kEnglishToChinese:
      return "ec";
    case Direction::kListen:
      break;
  }
  return "listen";
}

std::optional<Direction> parse_direction(std::string_view name) {
  if (name == "ce") return Direction::kChineseToEnglish;
  if (name == "ec") return Direction::kEnglishToChinese;
  if (name == "listen") return Direction::kListen;
  return std::nullopt;
}

std::string history_line(const HistoryEntry& entry) {
  std::string line = format_utc_time(entry.time);
  line += '\t';
  line += entry.english;
  line += '\t';
  line += entry.chinese;
  line += '\t';
  line += direction_name(entry.direction);
  line += '\t';
  line += static_cast<char>('0' + entry.grade);
  if (!entry.typed.empty()) {
    line += '\t';
    line += printable_utf8(entry.typed);
  }
  line += '\n';
  return line;
}

std::optional<HistoryEntry> parse_history_fields(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The time has a fixed width; the words hold no tab, so the fields after
  // them are found from the words' ends: direction ("ce", "ec" or "listen")
  // and grade, then maybe what was typed.
  constexpr std::size_t kTimeWidth = 20;
  if (line.size() < kTimeWidth + 1 + 3 + 5 || line[kTimeWidth] != '\t') return std::nullopt;
  const std::string_view words = line.substr(kTimeWidth + 1);
  const std::size_t first_tab = words.find('\t');
  if (first_tab == std::string_view::npos) return std::nullopt;
  const std::size_t second_tab = words.find('\t', first_tab + 1);
  if (second_tab == std::string_view::npos) return std::nullopt;
  const std::string_view tail = words.substr(second_tab + 1);  // "ce\t3", maybe "\ttyped"
  const std::size_t grade_at = tail.find('\t') + 1;            // 0 when there is no tab
  if (grade_at == 0 || grade_at >= tail.size() || tail[grade_at] < '1' || tail[grade_at] > '4') {
    return std::nullopt;
  }
  std::string_view typed;
  if (tail.size() > grade_at + 1) {
    typed = tail.substr(grade_at + 2);
    if (tail[grade_at + 1] != '\t' || !is_typed_field(typed)) return std::nullopt;
  }
  const std::optional<Direction> direction = parse_direction(tail.substr(0, grade_at - 1));
  if (!direction) return std::nullopt;
  const std::optional<Seconds> time = parse_utc_time(line.substr(0, kTimeWidth));
  if (!time) return std::nullopt;
  return HistoryEntry{*time,
                      words.substr(0, first_tab),
                      words.substr(first_tab + 1, second_tab - first_tab - 1),
                      *direction,
                      static_cast<Grade>(tail[grade_at] - '0'),
                      typed};
}

bool history_words_valid(const HistoryEntry& entry) {
  return is_word(entry.english) && is_word(entry.chinese);
}

std::optional<HistoryEntry> parse_history_line(std::string_view line) {
  std::optional<HistoryEntry> entry = parse_history_fields(line);
  if (entry && !history_words_valid(*entry)) return std::nullopt;
  return entry;
}
