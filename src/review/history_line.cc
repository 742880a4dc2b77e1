// The text of one word.history line, both ways.
#include <array>
#include <charconv>

#include "review/history.h"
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

std::optional<HistoryEntry> parse_history_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::array<std::string_view, 5> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t tab = line.find('\t');
    if ((tab == std::string_view::npos) != (i + 1 == fields.size())) return std::nullopt;
    fields[i] = line.substr(0, tab);
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
  }
  const std::optional<Seconds> time = parse_utc_time(fields[0]);
  const std::optional<Direction> direction = parse_direction(fields[3]);
  if (!time || !direction || !is_word(fields[1]) || !is_word(fields[2])) return std::nullopt;
  if (fields[4].size() != 1 || fields[4][0] < '1' || fields[4][0] > '4') return std::nullopt;
  return HistoryEntry{*time, fields[1], fields[2], *direction,
                      static_cast<Grade>(fields[4][0] - '0')};
}
