// The plain-text vocabulary line: headings, page lines, phonetics and
// examples told by their shape; an entry read by its tokens (number, head
// word, phonetics and separators), the meaning from the first token that is
// none of those.
#include "transfer/vocabulary_line.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "text/ascii_case.h"
#include "text/unicode_classes.h"
#include "text/utf8.h"
#include "transfer/head_word.h"
#include "transfer/plain_latin.h"
#include "transfer/vocabulary_tokens.h"

namespace {

bool starts_with(std::string_view text, std::string_view start) {
  return text.compare(0, start.size(), start) == 0;
}

// The text split at spaces of any kind.
std::vector<std::string_view> tokens_of(std::string_view text) {
  std::vector<std::string_view> tokens;
  LineCursor cursor{text};
  while (true) {
    cursor.skip_spaces();
    if (cursor.done()) break;
    const std::size_t start = cursor.at;
    cursor.skip_while([](char32_t code) { return !is_space(code); });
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
  LineCursor cursor{text};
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
  LineCursor cursor{text};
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
  LineCursor cursor{text};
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
    if (!joined.empty()) return is_number_digit(static_cast<unsigned char>(joined[0]));
    return at + 1 < tokens.size() &&
           (is_number_digit(static_cast<unsigned char>(tokens[at + 1][0])) ||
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

// Phonetics alone, with their accents: "英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]", "/ˈæpl/".
bool is_phonetics_line(std::string_view text) {
  VocabularyLexer lexer(text);
  bool found = false;
  for (VocabularyToken token = lexer.next(); token.kind != TokenKind::kEnd; token = lexer.next()) {
    if (token.kind == TokenKind::kPhonetics) {
      found = true;
    } else if (token.kind != TokenKind::kAccent) {
      return false;
    }
  }
  return found;
}

// Where the first Chinese or full-width character is, or the end.
std::size_t first_wide(std::string_view text) {
  LineCursor cursor{text};
  cursor.skip_while([](char32_t code) { return !is_wide(code); });
  return cursor.at;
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

// "苹果 apple": the English is what follows the last wide character.
VocabularyLine meaning_first(std::string_view text) {
  std::size_t english_start = 0;
  LineCursor scan{text};
  while (!scan.done())
    if (is_wide(scan.take())) english_start = scan.at;
  return pair_of(VocabularyLine{}, trim_spaces(text.substr(english_start)),
                 trim_spaces(text.substr(0, english_start)));
}

// The meaning from the start of text, without a separator in front of it.
std::string_view meaning_at(std::string_view text) {
  for (const char* separator : {u8"：", u8"——", u8"—", u8"－"}) {
    if (text.compare(0, std::strlen(separator), separator) == 0) {
      text.remove_prefix(std::strlen(separator));
      break;
    }
  }
  return trim_spaces(text);
}

// What a line tells once it is more than a heading, phonetics or an example:
// the head word, more words of a phrase, phonetics and separators, then the
// meaning from the first token that is none of those.
VocabularyLine read_entry(VocabularyLexer& lexer, std::string_view text) {
  VocabularyLine line;
  line.shape = LineShape::kHeading;
  const VocabularyToken head = lexer.head();
  if (head.kind == TokenKind::kWide) return meaning_first(text.substr(head.start));
  if (head.kind == TokenKind::kPartOfSpeech) {
    line.shape = holds_chinese(text) ? LineShape::kSense : LineShape::kHeading;
    line.meaning = text.substr(head.start);
    return line;
  }
  std::string phrase(head.text);
  VocabularyToken token = lexer.next();
  for (;; token = lexer.next()) {
    if (token.kind == TokenKind::kAccent || token.kind == TokenKind::kPhonetics ||
        token.kind == TokenKind::kIpa) {
      if (!line.phonetics.empty()) line.phonetics += ' ';
      line.phonetics += token.text;
    } else if (token.kind == TokenKind::kWord) {
      phrase += ' ';
      phrase += token.text;
    } else if (token.kind != TokenKind::kSeparator) {
      break;
    }
  }
  // "ice cream, 冰淇淋": the comma after the last word separates.
  phrase.resize(without_trailing(phrase, ":,;=").size());
  std::string_view meaning = meaning_at(text.substr(token.start));
  if (is_title(phrase, meaning)) return line;
  if (const std::size_t example = inline_example(meaning); example != std::string_view::npos) {
    line.note = trim_spaces(meaning.substr(example));
    meaning = trim_spaces(meaning.substr(0, example));
  }
  return pair_of(line, phrase, meaning);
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
  LineCursor cursor{meaning};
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
    const bool sense = is_part_of_speech(word_run(meaning.substr(cursor.at)));
    out += sense ? std::string_view(u8"；") : meaning.substr(start, cursor.at - start);
    before = 0;
  }
  return out;
}

bool is_phonetics(std::string_view field) {
  field = trim_spaces(field);
  if (field.empty() || holds_chinese(field)) return false;
  const std::size_t length = bracketed_phonetics(field);
  if (length > 0) return length == field.size();
  return is_ipa_run(field);
}

bool is_entry_number(std::string_view field) {
  field = trim_spaces(field);
  field = without_trailing(field, ".");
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
  VocabularyLexer lexer(text);
  lexer.number();
  if (is_example(lexer.rest())) {
    line.shape = LineShape::kExample;
    line.note = lexer.rest();
    return line;
  }
  return read_entry(lexer, text);
}
