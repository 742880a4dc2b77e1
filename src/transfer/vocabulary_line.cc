// The plain-text vocabulary line, read left to right: number, head word,
// phonetics and separators, then the meaning from its first part-of-speech
// mark or first character that is no English.
#include "transfer/vocabulary_line.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "text/utf8.h"
#include "transfer/field_text.h"
#include "transfer/head_word.h"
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

// The marks lists put before an entry, spaces after them or not.
bool is_list_mark(char32_t code) {
  static const char32_t kMarks[] = {U'●', U'▲', U'★', U'※', U'■', U'◆', U'☆', U'○', U'√',
                                    U'•', U'·', U'◇', U'□', U'△', U'▼', U'▶', U'►', U'◎',
                                    U'❖', U'♦', U'✓', U'✔', U'☐', U'*', U'+', U'＊'};
  for (char32_t mark : kMarks)
    if (code == mark) return true;
  return false;
}

// Past "12.", "12、", "12)", "(12)", "①", a list's marks ("●", "- ", "* ")
// and the like, with the spaces after them; the cursor stays where it was
// when there is none.
void skip_number(Cursor& cursor) {
  Cursor c = cursor;
  const char32_t first = c.take();
  // A hyphen is a mark only before a space: "-ism" is a suffix.
  if (is_number_sign(first) || is_list_mark(first) || (first == '-' && is_space(c.peek()))) {
    while (is_list_mark(c.peek())) c.take();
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

bool starts_with(std::string_view text, std::string_view start) {
  return text.compare(0, start.size(), start) == 0;
}

// The text split at spaces of any kind.
std::vector<std::string_view> tokens_of(std::string_view text) {
  std::vector<std::string_view> tokens;
  Cursor cursor{text};
  while (true) {
    cursor.skip_spaces();
    if (cursor.done()) break;
    const std::size_t start = cursor.at;
    while (!cursor.done() && !is_space(cursor.peek())) cursor.take();
    tokens.push_back(text.substr(start, cursor.at - start));
  }
  return tokens;
}

bool holds_digit(std::string_view text) {
  for (char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

bool is_chinese_numeral(char32_t code) {
  return is_number_digit(code) || std::u32string_view(U"一二三四五六七八九十百零〇两").find(code) !=
                                      std::u32string_view::npos;
}

// A section numbered in Chinese: "一、重点单词", "（二）短语".
bool is_chinese_section(std::string_view text) {
  Cursor cursor{text};
  const bool bracketed = cursor.peek() == U'（' || cursor.peek() == '(';
  if (bracketed) cursor.take();
  if (!is_chinese_numeral(cursor.peek()) || is_number_digit(cursor.peek())) return false;
  while (is_chinese_numeral(cursor.peek())) cursor.take();
  const char32_t after = cursor.take();
  return bracketed ? after == U'）' || after == ')' : after == U'、' || after == U'．';
}

// "第 2 页", "第三单元 学校生活", "第12课".
bool is_numbered_part(std::string_view text) {
  if (is_chinese_section(text)) return true;
  Cursor cursor{text};
  if (cursor.take() != U'第') return false;
  cursor.skip_spaces();
  if (!is_chinese_numeral(cursor.peek())) return false;
  while (is_chinese_numeral(cursor.peek())) cursor.take();
  cursor.skip_spaces();
  const std::string_view rest = text.substr(cursor.at);
  for (const char* part : {u8"页", u8"单元", u8"课", u8"章", u8"节", u8"部分", u8"册", u8"周",
                           u8"天", u8"讲", u8"模块", u8"篇", u8"组", u8"关"})
    if (starts_with(rest, part)) return true;
  return false;
}

// "— 1 —", "- 12 -", "12", "3/20", "Page 3", "P3", "page 3 of 20".
bool is_page_line(std::string_view text) {
  std::string bare;
  Cursor cursor{text};
  while (!cursor.done()) {
    const std::size_t start = cursor.at;
    const char32_t code = cursor.take();
    if (is_space(code) || code == '-' || code == U'–' || code == U'—' || code == U'―' ||
        code == '/' || code == '|' || code == U'·' || code == '.' || code == '(' || code == ')')
      continue;
    for (std::size_t i = start; i < cursor.at; ++i) {
      const char c = text[i];
      bare += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  std::string_view rest = bare;
  if (starts_with(rest, "page")) {
    rest.remove_prefix(4);
  } else if (starts_with(rest, "p")) {
    rest.remove_prefix(1);
  }
  const auto digits = [&rest] {
    std::size_t n = 0;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
    rest.remove_prefix(n);
    return n > 0;
  };
  if (!digits()) return false;
  if (starts_with(rest, "of")) {
    rest.remove_prefix(2);
    if (!digits()) return false;
  }
  return rest.empty();
}

bool is_roman_numeral(std::string_view token) {
  if (token.empty()) return false;
  for (char c : token)
    if (c != 'I' && c != 'V' && c != 'X') return false;
  return true;
}

// A Roman numeral sign ("Ⅱ", "ⅳ") or a number spelled with a capital ("Two"):
// textbooks number their parts so, and no phrase starts "Unit Two".
bool is_part_number(std::string_view token) {
  const CodePoint sign = decode_utf8(token);
  if (sign.valid && sign.code >= U'\u2160' && sign.code <= U'\u217f')
    return sign.length == token.size();
  if (token.size() < 3 || token[0] < 'A' || token[0] > 'Z') return false;
  for (const char* number :
       {"one",     "two",     "three",     "four",     "five",     "six",      "seven",
        "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"})
    if (equals_ignoring_case(token, number)) return true;
  return false;
}

// "Unit 2", "Lesson 3 At school", "Word List 1", "Unit2", "Module III",
// "Unit Two", "Part Ⅱ".
bool is_numbered_heading(std::string_view text) {
  static const char* const kParts[] = {"unit",    "lesson", "module", "chapter", "part",
                                       "section", "list",   "book",   "day",     "week",
                                       "test",    "level",  "stage",  "topic",   "passage"};
  const std::vector<std::string_view> tokens = tokens_of(text);
  std::size_t at = 0;
  if (tokens.size() >= 2 && equals_ignoring_case(tokens[0], "word") &&
      equals_ignoring_case(tokens[1], "list"))
    at = 1;
  if (at >= tokens.size()) return false;
  for (const char* part : kParts) {
    const std::string_view token = tokens[at];
    const std::size_t length = std::strlen(part);
    if (token.size() < length || !equals_ignoring_case(token.substr(0, length), part)) continue;
    const std::string_view joined = token.substr(length);
    if (!joined.empty()) return is_digit(static_cast<unsigned char>(joined[0]));
    return at + 1 < tokens.size() &&
           (is_digit(static_cast<unsigned char>(tokens[at + 1][0])) ||
            is_roman_numeral(tokens[at + 1]) || is_part_number(tokens[at + 1]));
  }
  return false;
}

// A list's title: "CET-6 核心词汇", "A 字母开头的单词". The English is a
// letter alone, holds a digit or is all capitals, and the Chinese names a list.
bool is_title(std::string_view head, std::string_view meaning) {
  bool capitals = head.size() >= 2;
  for (char c : head) capitals = capitals && ((c >= 'A' && c <= 'Z') || c == '-');
  if (head.size() != 1 && !holds_digit(head) && !capitals) return false;
  for (const char* word : {u8"词汇", u8"单词", u8"词表", u8"字母", u8"开头", u8"目录", u8"大纲",
                           u8"核心", u8"高频", u8"必背", u8"必备", u8"考纲", u8"词组"})
    if (meaning.find(word) != std::string_view::npos) return true;
  return false;
}

// The marks that say whose pronunciation follows: "英 [...] 美 [...]".
std::size_t accent_mark(std::string_view rest) {
  for (const char* mark :
       {u8"英式", u8"美式", u8"英音", u8"美音", u8"英", u8"美", "BrE", "AmE", "UK", "US"}) {
    if (!starts_with(rest, mark)) continue;
    std::size_t length = std::strlen(mark);
    for (const char* colon : {":", u8"："})
      if (starts_with(rest.substr(length), colon)) length += std::strlen(colon);
    Cursor after{rest, length};
    after.skip_spaces();
    if (bracketed_phonetics(after) > 0) return length;
  }
  return 0;
}

// Phonetics alone, with their accents: "英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]", "/ˈæpl/".
bool is_phonetics_line(std::string_view text) {
  Cursor cursor{text};
  bool found = false;
  while (true) {
    cursor.skip_spaces();
    if (cursor.done()) return found;
    if (const std::size_t mark = accent_mark(text.substr(cursor.at))) {
      cursor.at += mark;
    } else if (const std::size_t length = bracketed_phonetics(cursor)) {
      cursor.at += length;
      found = true;
    } else {
      return false;
    }
  }
}

// Where the first Chinese or full-width character is, or the end.
std::size_t first_wide(std::string_view text) {
  Cursor cursor{text};
  while (!cursor.done()) {
    const std::size_t at = cursor.at;
    const char32_t code = cursor.take();
    if (is_han(code) || is_wide(code)) return at;
  }
  return text.size();
}

// An example under an entry: "例：...", "e.g. ...", "—— ...", or an English
// sentence, with its translation or without.
bool is_example(std::string_view text) {
  for (const char* start :
       {u8"例", "e.g.", "E.g.", "eg.", "Eg.", "eg:", "Eg:", u8"——", u8"—", u8"→"})
    if (starts_with(text, start)) return true;
  const std::string_view english = trim_spaces(text.substr(0, first_wide(text)));
  const std::vector<std::string_view> tokens = tokens_of(english);
  if (tokens.size() < 2) return false;
  for (std::string_view token : tokens)
    if (is_part_of_speech(token) || token.front() == '[' || token.front() == '/') return false;
  const std::string_view last = tokens.back();
  const char end = last.back();
  const bool stops = (end == '.' || end == '!' || end == '?') &&
                     !equals_ignoring_case(last, "sb.") && !equals_ignoring_case(last, "sth.") &&
                     !equals_ignoring_case(last, "etc.");
  return stops || tokens.size() >= 7;
}

// Where an example sentence written after the meaning on its own line starts
// ("放弃 例：He gave up.", "利益 e.g. for the benefit of all"), or npos: a
// meaning never holds one.
std::size_t inline_example(std::string_view meaning) {
  std::size_t found = std::string_view::npos;
  for (const char* start :
       {u8"例：", u8"例:", u8"【例】", u8"[例]", " e.g.", " E.g.", " eg.", " eg:"})
    found = std::min(found, meaning.find(start));
  if (found == std::string_view::npos || !holds_chinese(meaning.substr(0, found))) {
    return std::string_view::npos;
  }
  return found;
}

// The shape of a line once its English and its meaning are told apart.
VocabularyLine pair_of(VocabularyLine line, std::string_view english, std::string_view meaning) {
  const bool chinese = holds_chinese(meaning);
  line.meaning = meaning;
  if (english.empty()) {
    line.shape = chinese ? LineShape::kChineseOnly : LineShape::kHeading;
    return line;
  }
  const std::optional<std::string> stored = stored_english(english, HeadCase::kLineStart);
  if (!chinese) {
    // A word alone, its meaning to come; a line with a number in it is a heading.
    const bool bare = stored && meaning.empty() && !holds_digit(english);
    line.shape = bare ? LineShape::kBareEnglish : LineShape::kHeading;
    if (bare) line.english = *stored;
    return line;
  }
  line.shape = stored ? LineShape::kPair : LineShape::kNotEnglish;
  line.english = stored ? *stored : std::string(english);
  return line;
}

VocabularyLine meaning_first(Cursor cursor) {
  // The English is what follows the last Chinese or full-width character.
  std::size_t english_start = cursor.at;
  Cursor scan = cursor;
  while (!scan.done()) {
    const char32_t code = scan.take();
    if (is_han(code) || is_wide(code)) english_start = scan.at;
  }
  return pair_of(VocabularyLine{}, trim_spaces(cursor.text.substr(english_start)),
                 trim_spaces(cursor.text.substr(cursor.at, english_start - cursor.at)));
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

std::string senses_apart(std::string_view meaning) {
  std::string out;
  Cursor cursor{meaning};
  char32_t before = 0;
  while (!cursor.done()) {
    const std::size_t start = cursor.at;
    const char32_t code = cursor.take();
    if (!is_space(code) || !is_han(before)) {
      out.append(meaning, start, cursor.at - start);
      before = code;
      continue;
    }
    cursor.skip_spaces();
    std::size_t end;
    const bool sense = is_part_of_speech(token_at(cursor, end));
    out += sense ? std::string_view(u8"；") : meaning.substr(start, cursor.at - start);
    before = 0;
  }
  return out;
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
  const std::string visible = plain_latin(without_invisible(line_text));
  const std::string_view text = trim_spaces(visible);
  if (text.empty()) return line;
  line.shape = LineShape::kHeading;
  if (is_numbered_part(text) || is_page_line(text) || is_numbered_heading(text)) return line;
  if (is_phonetics_line(text)) {
    line.shape = LineShape::kPhonetics;
    line.note = text;
    return line;
  }
  Cursor cursor{text};
  skip_number(cursor);
  if (is_example(text.substr(cursor.at))) {
    line.shape = LineShape::kExample;
    line.note = text.substr(cursor.at);
    return line;
  }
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
  if (is_part_of_speech(head)) {
    line.shape = holds_chinese(text) ? LineShape::kSense : LineShape::kHeading;
    line.meaning = text.substr(head_start);
    return line;
  }
  std::string phrase(head);
  const auto add_phonetics = [&line](std::string_view written) {
    if (!line.phonetics.empty()) line.phonetics += ' ';
    line.phonetics += written;
  };

  while (true) {
    cursor.skip_spaces();
    if (cursor.done()) break;
    if (const std::size_t mark = accent_mark(text.substr(cursor.at))) {
      add_phonetics(text.substr(cursor.at, mark));
      cursor.at += mark;
      continue;
    }
    if (const std::size_t length = bracketed_phonetics(cursor)) {
      add_phonetics(text.substr(cursor.at, length));
      cursor.at += length;
      continue;
    }
    const char32_t code = cursor.peek();
    if (is_han(code) || is_wide(code)) break;
    std::size_t end;
    const std::string_view token = token_at(cursor, end);
    if (is_part_of_speech(token)) break;
    if (is_ipa_run(token)) {
      add_phonetics(token);
    } else if (!is_separator(token)) {
      if (!is_latin_letter(code) && !is_digit(code) && code != '\'') break;
      phrase += ' ';
      phrase += token;
    }
    cursor.at = end;
  }
  std::string_view meaning = text.substr(cursor.at);
  for (const char* separator : {u8"：", u8"——", u8"—", u8"－"}) {
    if (meaning.compare(0, std::strlen(separator), separator) == 0) {
      meaning.remove_prefix(std::strlen(separator));
      break;
    }
  }
  meaning = trim_spaces(meaning);
  // "ice cream, 冰淇淋": the comma after the last word separates.
  phrase.resize(trim_trailing(phrase, ":,;=").size());
  if (is_title(phrase, meaning)) return line;
  if (const std::size_t example = inline_example(meaning); example != std::string_view::npos) {
    line.note = trim_spaces(meaning.substr(example));
    meaning = trim_spaces(meaning.substr(0, example));
  }
  return pair_of(line, phrase, meaning);
}
