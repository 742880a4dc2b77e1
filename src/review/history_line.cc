// The text of one word.history line, both ways.
#include "review/history_line.h"

#include <array>
#include <charconv>

#include "text/encoding.h"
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
  line += '\n';
  return line;
}

std::optional<HistoryEntry> parse_history_fields(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Every field but the words has one of a few widths: the time, then the
  // words, then the direction ("ce", "ec" or "listen") and the grade, read
  // from the end.
  constexpr std::size_t kTimeWidth = 20;
  constexpr std::size_t kGradeWidth = 2;  // tab, grade
  if (line.size() < kTimeWidth + 1 + 3 + 3 + kGradeWidth || line[kTimeWidth] != '\t') {
    return std::nullopt;
  }
  const char grade = line.back();
  if (line[line.size() - 2] != '\t' || grade < '1' || grade > '4') return std::nullopt;
  const std::string_view before_grade = line.substr(0, line.size() - kGradeWidth);
  std::size_t direction_width = 2;
  if (before_grade[before_grade.size() - 3] != '\t') direction_width = 6;
  if (before_grade.size() < kTimeWidth + 1 + 3 + direction_width + 1 ||
      before_grade[before_grade.size() - direction_width - 1] != '\t') {
    return std::nullopt;
  }
  const std::optional<Direction> direction =
      parse_direction(before_grade.substr(before_grade.size() - direction_width));
  if (!direction) return std::nullopt;
  const std::size_t tail_width = 1 + direction_width + kGradeWidth;
  const std::string_view words =
      line.substr(kTimeWidth + 1, line.size() - kTimeWidth - 1 - tail_width);
  const std::size_t tab = words.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  const std::optional<Seconds> time = parse_utc_time(line.substr(0, kTimeWidth));
  if (!time) return std::nullopt;
  return HistoryEntry{*time, words.substr(0, tab), words.substr(tab + 1), *direction,
                      static_cast<Grade>(grade - '0')};
}

bool history_words_valid(const HistoryEntry& entry) {
  return is_word(entry.english) && is_word(entry.chinese);
}

std::optional<HistoryEntry> parse_history_line(std::string_view line) {
  std::optional<HistoryEntry> entry = parse_history_fields(line);
  if (entry && !history_words_valid(*entry)) return std::nullopt;
  return entry;
}
