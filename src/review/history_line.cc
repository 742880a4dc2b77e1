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
  return direction == Direction::kChineseToEnglish ? "ce" : "ec";
}

std::optional<Direction> parse_direction(std::string_view name) {
  if (name == "ce") return Direction::kChineseToEnglish;
  if (name == "ec") return Direction::kEnglishToChinese;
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
  // Every field but the words has a fixed width: the time, then the words,
  // then the direction and the grade, read from the end.
  constexpr std::size_t kTimeWidth = 20;
  constexpr std::size_t kTailWidth = 5;  // tab, direction, tab, grade
  if (line.size() < kTimeWidth + 1 + 3 + kTailWidth || line[kTimeWidth] != '\t') {
    return std::nullopt;
  }
  const std::string_view tail = line.substr(line.size() - kTailWidth);
  if (tail[0] != '\t' || tail[3] != '\t' || tail[4] < '1' || tail[4] > '4') return std::nullopt;
  const std::optional<Direction> direction = parse_direction(tail.substr(1, 2));
  if (!direction) return std::nullopt;
  const std::string_view words =
      line.substr(kTimeWidth + 1, line.size() - kTimeWidth - 1 - kTailWidth);
  const std::size_t tab = words.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  const std::optional<Seconds> time = parse_utc_time(line.substr(0, kTimeWidth));
  if (!time) return std::nullopt;
  return HistoryEntry{*time, words.substr(0, tab), words.substr(tab + 1), *direction,
                      static_cast<Grade>(tail[4] - '0')};
}

bool history_words_valid(const HistoryEntry& entry) {
  return is_word(entry.english) && is_word(entry.chinese);
}

std::optional<HistoryEntry> parse_history_line(std::string_view line) {
  std::optional<HistoryEntry> entry = parse_history_fields(line);
  if (entry && !history_words_valid(*entry)) return std::nullopt;
  return entry;
}
