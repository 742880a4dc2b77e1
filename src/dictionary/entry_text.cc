// The stored meaning, the exam books and the names of inflections.
#include "dictionary/entry_text.h"

namespace {

// "vt. 放弃,抛弃" starts with a part of speech: letters and a full stop, then a space.
std::size_t part_of_speech_end(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && line[at] >= 'a' && line[at] <= 'z') ++at;
  if (at == 0 || at + 1 >= line.size() || line[at] != '.' || line[at + 1] != ' ') return 0;
  return at + 1;
}

// The length of the field label ("[医]") a meaning starts with, spaces after
// it included; 0 when it starts with none or is nothing else.
std::size_t field_label_length(std::string_view meaning) {
  if (meaning.empty() || meaning[0] != '[') return 0;
  const std::size_t close = meaning.find(']');
  if (close == std::string_view::npos || meaning.find_first_of("[,;", 1) < close) return 0;
  const std::size_t rest = meaning.find_first_not_of(' ', close + 1);
  if (rest == std::string_view::npos || meaning[rest] == ',' || meaning[rest] == ';' ||
      meaning.compare(rest, 3, u8"；") == 0 || meaning.compare(rest, 3, u8"，") == 0) {
    return 0;
  }
  return rest;
}

// The line's first three meanings: split at top-level commas and semicolons
// (ASCII or full width), never inside brackets; a learner's prompt has no
// field labels. The dictionary's text is UTF-8 on every system, so the
// full-width marks are written as UTF-8 (u8).
std::string first_meanings(std::string_view text, int count) {
  std::string out;
  int depth = 0;
  int taken = 1;
  bool meaning_starts = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (meaning_starts && text[i] != ' ') {
      meaning_starts = false;
      i += field_label_length(text.substr(i));
    }
    const char c = text[i];
    if (c == '(' || c == '[' || c == '<') ++depth;
    if ((c == ')' || c == ']' || c == '>') && depth > 0) --depth;
    // Both full-width marks start with the byte 0xef: most bytes are spared the compares.
    const bool wide_semicolon = c == '\xef' && text.compare(i, 3, u8"；") == 0;
    const bool wide_comma = c == '\xef' && text.compare(i, 3, u8"，") == 0;
    if (depth == 0 && (c == ',' || c == ';' || wide_semicolon || wide_comma)) {
      if (++taken > count) break;
      out += ',';
      if (wide_semicolon || wide_comma) i += 2;
      meaning_starts = true;
      continue;
    }
    if (c == ' ' || c == '\t') continue;
    out += c;
  }
  while (!out.empty() && out.back() == ',') out.pop_back();
  return out;
}

}  // namespace

std::string stored_meaning(const DictionaryEntry& entry) {
  std::string meaning;
  int parts = 0;
  for (const std::string& line : entry.lines) {
    const std::size_t end = part_of_speech_end(line);
    if (end == 0) continue;
    const std::string meanings = first_meanings(std::string_view(line).substr(end + 1), 3);
    if (meanings.empty()) continue;
    if (!meaning.empty()) meaning += u8"；";
    meaning += line.substr(0, end) + meanings;
    if (++parts == 2) break;
  }
  if (!meaning.empty()) return meaning;
  // A word ECDICT gives no part of speech ("第一个字母 A; 一个"): its first
  // line that is no field label.
  for (const std::string& line : entry.lines) {
    if (!line.empty() && line[0] != '[') return first_meanings(line, 3);
  }
  // Only field-label lines ("[经] 债务转期"): the first, its label left out,
  // as a word is never stored without a meaning.
  return entry.lines.empty() ? "" : first_meanings(entry.lines.front(), 3);
}

const std::vector<ExamBook>& exam_books() {
  static const std::vector<ExamBook> books = {
      {'z', "zk", "中考"}, {'g', "gk", "高考"},    {'4', "cet4", "四级"},  {'6', "cet6", "六级"},
      {'k', "ky", "考研"}, {'t', "toefl", "托福"}, {'i', "ielts", "雅思"}, {'e', "gre", "GRE"}};
  return books;
}

const ExamBook* find_exam_book(std::string_view name) {
  for (const ExamBook& book : exam_books()) {
    if (name == book.tag || name == book.name) return &book;
  }
  return nullptr;
}

std::string book_names(std::string_view letters) {
  std::string names;
  for (const ExamBook& book : exam_books()) {
    if (letters.find(book.letter) == std::string_view::npos) continue;
    if (!names.empty()) names += ' ';
    names += book.name;
  }
  return names;
}

std::string inflection_names(std::string_view kinds) {
  static const std::string_view kNames[][2] = {
      {"p", "过去式"}, {"d", "过去分词"}, {"i", "现在分词"}, {"3", "第三人称单数"},
      {"s", "复数"},   {"r", "比较级"},   {"t", "最高级"},   {"f", "变形"}};
  std::string names;
  for (const auto& name : kNames) {
    if (kinds.find(name[0]) == std::string_view::npos) continue;
    if (!names.empty()) names += '/';
    names += name[1];
  }
  return names.empty() ? "变形" : names;
}
