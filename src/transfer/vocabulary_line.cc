// The plain-text vocabulary line, read left to right: number, head word,
// phonetics and separators, then the meaning from its first part-of-speech
// mark or first character that is no English.
#include "transfer/vocabulary_line.h"

#include <cstring>

#include "text/utf8.h"
#include "transfer/field_text.h"
#include "transfer/pair_rules.h"

namespace {

bool is_digit(char32_t code) { return code >= '0' && code <= '9'; }
// An entry number may be typed in full-width digits, as Chinese input methods give them.
bool is_number_digit(char32_t code) { return is_digit(code) || (code >= 0xff10 && code <= 0xff19); }

bool is_latin_letter(char32_t code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= 0xc0 && code <= 0x24f && code != 0xd7 && code != 0xf7);
}

// Letters of the phonetic alphabet that no English spelling uses, and its marks.
bool is_ipa_only(char32_t code) {
  return (code >= 0x250 && code <= 0x2af) || code == 0xe6 || code == 0xf0 || code == 0xf8 ||
         code == 0x153 || code == 0x3b8 || code == 0x2c8 || code == 0x2cc || code == 0x2d0 ||
         code == 0x2d1 || code == 0x2bc;
}

// Characters that end the head word: Chinese, full-width forms, CJK punctuation.
bool is_wide(char32_t code) { return code >= 0x2e80; }

struct Cursor {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at >= text.size(); }
  char32_t peek() const {
    std::size_t next = at;
    char32_t code = 0;
    next_code_point(text, next, code);
    return code;
  }
  char32_t take() {
    char32_t code = 0;
    next_code_point(text, at, code);
    return code;
  }
  void skip_spaces() {
    while (!done() && is_space(peek())) take();
  }
};

// Circled and bracketed numbers: ① to ⒛, ❶ to ➓.
bool is_number_sign(char32_t code) {
  return (code >= 0x2460 && code <= 0x249b) || (code >= 0x2776 && code <= 0x2793);
}

// Past "12.", "12、", "12)", "(12)", "①", a bullet ("- ", "* ", "• ") and the
// like, with the spaces after it; the cursor stays where it was when there is
// no number.
void skip_number(Cursor& cursor) {
  Cursor c = cursor;
  const char32_t first = c.take();
  if (is_number_sign(first) ||
      ((first == '-' || first == '*' || first == '+' || first == U'•' || first == U'·') &&
       is_space(c.peek()))) {
    c.skip_spaces();
    cursor = c;
    return;
  }
  c = cursor;
  const bool parenthesised = c.peek() == '(' || c.peek() == U'（';
  if (parenthesised) c.take();
  if (!is_number_digit(c.peek())) return;
  while (is_number_digit(c.peek())) c.take();
  const char32_t after = c.peek();
  if (after == ')' || after == U'）' || after == '.' || after == U'、' || after == ':' ||
      after == U'：' || after == U'．') {
    c.take();
  } else if (parenthesised || !is_space(after)) {
    return;  // "3D": a word that starts with a digit
  }
  c.skip_spaces();
  cursor = c;
}

std::string_view token_at(const Cursor& cursor, std::size_t& end) {
  Cursor c = cursor;
  while (!c.done()) {
    const std::size_t before = c.at;
    const char32_t code = c.take();
    if (is_space(code) || is_han(code) || is_wide(code)) {
      c.at = before;
      break;
    }
  }
  end = c.at;
  return cursor.text.substr(cursor.at, end - cursor.at);
}

bool is_ipa_run(std::string_view token) {
  std::size_t at = 0;
  char32_t code = 0;
  bool ipa = false;
  while (next_code_point(token, at, code)) {
    if (is_ipa_only(code)) {
      ipa = true;
    } else if (!is_latin_letter(code) && code != '\'' && code != ':' && code != '(' &&
               code != ')' && code != '.' && code != '-') {
      return false;
    }
  }
  return ipa;
}

// The phonetics starting at the cursor, bracketed or between slashes: their
// length, or 0.
std::size_t bracketed_phonetics(const Cursor& cursor) {
  const std::string_view rest = cursor.text.substr(cursor.at);
  static const struct {
    const char* open;
    const char* close;
  } kPairs[] = {{"[", "]"}, {"/", "/"}, {u8"［", u8"］"}, {u8"【", u8"】"}};
  for (const auto& pair : kPairs) {
    const std::size_t open = std::strlen(pair.open);
    if (rest.compare(0, open, pair.open) != 0) continue;
    const std::size_t close = rest.find(pair.close, open);
    if (close == std::string_view::npos || close == open) return 0;
    const std::string_view inside = rest.substr(open, close - open);
    if (holds_chinese(inside)) return 0;
    // A slash between words ("and/or") is no phonetics: those hold spaces or letters only.
    if (pair.open[0] == '/' && inside.find(' ') != std::string_view::npos && !is_ipa_run(inside))
      return 0;
    return close + std::strlen(pair.close);
  }
  return 0;
}

bool is_separator(std::string_view token) {
  static const char* const kSeparators[] = {"-",   "--",  "=",    ":",    "|",
                                            u8"–", u8"—", u8"——", u8"：", u8"－"};
  for (const char* separator : kSeparators)
    if (token == separator) return true;
  return false;
}

std::string_view trim_trailing(std::string_view word, std::string_view characters) {
  while (!word.empty() && characters.find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  return word;
}

VocabularyLine meaning_first(Cursor cursor) {
  // The English is what follows the last Chinese or full-width character.
  std::size_t english_start = cursor.at;
  Cursor scan = cursor;
  while (!scan.done()) {
    const char32_t code = scan.take();
    if (is_han(code) || is_wide(code)) english_start = scan.at;
  }
  VocabularyLine line;
  const std::string_view english = trim_spaces(cursor.text.substr(english_start));
  if (english.empty()) {
    line.shape = LineShape::kNoEnglish;
    return line;
  }
  line.english = english;
  line.meaning = trim_spaces(cursor.text.substr(cursor.at, english_start - cursor.at));
  line.shape = english.find(' ') == std::string_view::npos ? LineShape::kPair : LineShape::kPhrase;
  return line;
}

}  // namespace

bool is_part_of_speech(std::string_view token) {
  static const char* const kMarks[] = {
      "n",    "v",   "vt",     "vi",   "adj",  "adv",  "a",    "ad",     "prep",  "conj",
      "pron", "int", "interj", "num",  "art",  "aux",  "abbr", "pl",     "det",   "modal",
      "phr",  "u",   "c",      "sing", "link", "excl", "vbl",  "prefix", "suffix"};
  std::size_t marks = 0;
  std::size_t start = 0;
  while (start < token.size()) {
    std::size_t end = token.find_first_of("/&,", start);
    if (end == std::string_view::npos) end = token.size();
    std::string_view part = token.substr(start, end - start);
    start = end + 1;
    if (part.empty()) {
      if (end == token.size()) break;
      continue;
    }
    if (part.back() != '.') return false;
    part.remove_suffix(1);
    bool known = false;
    for (const char* mark : kMarks) known = known || equals_ignoring_case(part, mark);
    if (!known) return false;
    ++marks;
  }
  return marks > 0;
}

bool is_phonetics(std::string_view field) {
  field = trim_spaces(field);
  if (field.empty() || holds_chinese(field)) return false;
  Cursor cursor{field};
  const std::size_t length = bracketed_phonetics(cursor);
  if (length > 0) return length == field.size();
  return is_ipa_run(field);
}

bool is_entry_number(std::string_view field) {
  field = trim_spaces(field);
  field = trim_trailing(field, ".");
  if (field.empty()) return false;
  for (char c : field)
    if (c < '0' || c > '9') return false;
  return true;
}

VocabularyLine read_vocabulary_line(std::string_view line_text) {
  VocabularyLine line;
  // An invisible mark would end the head word as a wide character does.
  const std::string visible = without_invisible(line_text);
  std::string_view text = trim_spaces(visible);
  if (text.empty()) return line;
  if (!holds_chinese(text)) {
    line.shape = LineShape::kNoChinese;
    return line;
  }
  Cursor cursor{text};
  skip_number(cursor);
  const char32_t first = cursor.peek();
  if (is_han(first) || is_wide(first)) return meaning_first(cursor);

  // The head word ends at a space, a Chinese or full-width character, or phonetics.
  const std::size_t head_start = cursor.at;
  while (!cursor.done()) {
    const char32_t code = cursor.peek();
    if (is_space(code) || is_han(code) || is_wide(code) || code == '[') break;
    cursor.take();
  }
  std::string_view head = text.substr(head_start, cursor.at - head_start);
  // "banana(香蕉)": the bracket opens the meaning, which then starts there.
  const std::string_view unbracketed = trim_trailing(head, "(");
  cursor.at -= head.size() - unbracketed.size();
  head = trim_trailing(unbracketed, ":,;=");
  std::string phrase(head);
  bool is_phrase = false;

  while (true) {
    cursor.skip_spaces();
    if (cursor.done()) break;
    if (const std::size_t length = bracketed_phonetics(cursor)) {
      cursor.at += length;
      line.phonetics = true;
      continue;
    }
    const char32_t code = cursor.peek();
    if (is_han(code) || is_wide(code)) break;
    std::size_t end;
    const std::string_view token = token_at(cursor, end);
    if (is_part_of_speech(token)) break;
    if (is_ipa_run(token)) {
      line.phonetics = true;
    } else if (!is_separator(token)) {
      if (!is_latin_letter(code) && !is_digit(code) && code != '\'') break;
      phrase += ' ';
      phrase += token;
      is_phrase = true;
    }
    cursor.at = end;
  }
  line.english = is_phrase ? phrase : std::string(head);
  std::string_view meaning = text.substr(cursor.at);
  for (const char* separator : {u8"：", u8"——", u8"—", u8"－"}) {
    if (meaning.compare(0, std::strlen(separator), separator) == 0) {
      meaning.remove_prefix(std::strlen(separator));
      break;
    }
  }
  line.meaning = trim_spaces(meaning);
  if (line.english.empty()) {
    line.shape = LineShape::kNoEnglish;
  } else {
    line.shape = is_phrase ? LineShape::kPhrase : LineShape::kPair;
  }
  return line;
}
