// Telling the tokens of a vocabulary line by their first characters.
#include "transfer/vocabulary_tokens.h"

#include <cstring>

#include "transfer/vocabulary_line.h"

namespace {

// Letters of the phonetic alphabet that no English spelling uses, and its marks.
bool is_ipa_only(char32_t code) {
  return (code >= 0x250 && code <= 0x2af) || code == 0xe6 || code == 0xf0 || code == 0xf8 ||
         code == 0x153 || code == 0x3b8 || code == 0x2c8 || code == 0x2cc || code == 0x2d0 ||
         code == 0x2d1 || code == 0x2bc;
}

// Circled and bracketed numbers: ① to ⒛, ❶ to ➓.
bool is_number_sign(char32_t code) {
  return (code >= 0x2460 && code <= 0x249b) || (code >= 0x2776 && code <= 0x2793);
}

// The marks lists put before an entry, spaces after them or not.
bool is_list_mark(char32_t code) {
  // '-' is absent here: number_end takes a hyphen as a mark only when a space follows it, since
  // "-ism" starts a word.
  static const char32_t kMarks[] = {U'●', U'▲', U'★', U'※', U'■', U'◆', U'☆', U'○', U'√',
                                    U'•', U'·', U'◇', U'□', U'△', U'▼', U'▶', U'►', U'◎',
                                    U'❖', U'♦', U'✓', U'✔', U'☐', U'*', U'+', U'＊'};
  for (char32_t mark : kMarks)
    if (code == mark) return true;
  return false;
}

// Where "12.", "12、", "12)", "(12)", "①" or a list's marks ("●", "- ", "* ")
// at the cursor end; the cursor itself when there are none.
std::size_t number_end(LineCursor c) {
  // The cursor is a copy, so the lexer moves only by the offset returned. Marks and circled
  // numbers may repeat ("★★"); digits need a closing mark or a space after them: "12) abroad" ends
  // after ")", "12 abroad" after "12", and "3D" gives start back.
  const std::size_t start = c.at;
  const char32_t first = c.take();
  // A hyphen is a mark only before a space: "-ism" is a suffix.
  if (is_number_sign(first) || is_list_mark(first) || (first == '-' && is_space(c.peek()))) {
    while (is_list_mark(c.peek())) c.take();
    return c.at;
  }
  // Not a mark: rewind so the first character is read again as a bracket or a digit.
  c.at = start;
  const bool parenthesised = c.peek() == '(' || c.peek() == U'（';
  if (parenthesised) c.take();
  if (!is_number_digit(c.peek())) return start;
  while (is_number_digit(c.peek())) c.take();
  const char32_t after = c.peek();
  // Any of these marks closes the number and is taken with it; with none, plain digits still count
  // before a space, but not when a bracket opened them.
  if (after == ')' || after == U'）' || after == '.' || after == U'、' || after == ':' ||
      after == U'：' || after == U'．') {
    c.take();
  } else if (parenthesised || !is_space(after)) {
    return start;  // "3D": a word that starts with a digit
  }
  return c.at;
}

// Matches the whole run only, so a hyphen inside a word such as "T-shirt" never becomes a
// separator.
bool is_separator(std::string_view token) {
  static const char* const kSeparators[] = {"-",   "--",  "=",    ":",    "|",
                                            u8"–", u8"—", u8"——", u8"：", u8"－"};
  for (const char* separator : kSeparators)
    if (token == separator) return true;
  return false;
}

}  // namespace

bool is_number_digit(char32_t code) {
  return is_ascii_digit(code) || (code >= 0xff10 && code <= 0xff19);
}

// One threshold: every code point from U+2E80 up, so full-width letters, digits and the
// ideographic space count as wide, while circled numbers below it do not.
bool is_wide(char32_t code) { return code >= 0x2e80; }

// Compares single bytes, so only ASCII characters can be stripped; any run of them comes off the
// end, e.g. "egg=:" gives "egg".
std::string_view without_trailing(std::string_view word, std::string_view characters) {
  while (!word.empty() && characters.find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  return word;
}

// Empty when text starts with a space or a wide character; punctuation stays in the run, as
// "cream," shows.
std::string_view word_run(std::string_view text) {
  LineCursor c{text};
  c.skip_while([](char32_t code) { return !is_space(code) && !is_wide(code); });
  return text.substr(0, c.at);
}

// ipa turns true on the first IPA-only letter and any other character ends the test false, so an
// empty token, a plain word like "apple" and any run holding a space are refused, while
// "ˌækəˈdemɪk" passes.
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

// The first pair whose opener starts text decides alone: a missing closer or empty inside returns
// 0 without trying the others. The result is a byte count through the closer, e.g. 8 for "[ˈæpl]".
std::size_t bracketed_phonetics(std::string_view text) {
  static const struct {
    const char* open;
    const char* close;
  } kPairs[] = {{"[", "]"}, {"/", "/"}, {u8"［", u8"］"}, {u8"【", u8"】"}};
  for (const auto& pair : kPairs) {
    const std::size_t open = std::strlen(pair.open);
    if (text.compare(0, open, pair.open) != 0) continue;
    const std::size_t close = text.find(pair.close, open);
    if (close == std::string_view::npos || close == open) return 0;
    const std::string_view inside = text.substr(open, close - open);
    if (holds_chinese(inside)) return 0;
    // A slash between words ("and/or") is no phonetics: those hold spaces or letters only.
    if (pair.open[0] == '/' && inside.find(' ') != std::string_view::npos && !is_ipa_run(inside))
      return 0;
    return close + std::strlen(pair.close);
  }
  return 0;
}

// Longer marks come before their prefixes, so "英式" is taken whole rather than as "英". The length
// covers the mark and its colon but not the spaces after, which next() passes.
std::size_t accent_mark(std::string_view text) {
  for (const char* mark :
       {u8"英式", u8"美式", u8"英音", u8"美音", u8"英", u8"美", "BrE", "AmE", "UK", "US"}) {
    std::size_t length = std::strlen(mark);
    if (text.compare(0, length, mark) != 0) continue;
    for (const char* colon : {":", u8"："})
      if (text.compare(length, std::strlen(colon), colon) == 0) length += std::strlen(colon);
    LineCursor after{text, length};
    after.skip_spaces();
    // Only a mark followed by phonetics counts: in "UK US 英国" neither is an accent and both stay
    // words.
    if (bracketed_phonetics(text.substr(after.at)) > 0) return length;
  }
  return 0;
}

// kEnd leaves at_ where it was, so head() reads from the line's start; a number found also passes
// the spaces after it.
VocabularyToken VocabularyLexer::number() {
  const std::size_t start = at_;
  const std::size_t end = number_end(LineCursor{line_, at_});
  if (end == start) return {TokenKind::kEnd, start, {}};
  LineCursor after{line_, end};
  after.skip_spaces();
  at_ = after.at;
  return {TokenKind::kNumber, start, line_.substr(start, end - start)};
}

// A line that starts wide goes to wide(), so an accent mark there is read as meaning. at_ stops
// before a trailing "(" but past ":,;=": "banana(香蕉)" leaves "(" for next(), while "egg=蛋" gives
// "egg" and consumes "=".
VocabularyToken VocabularyLexer::head() {
  LineCursor c{line_, at_};
  const std::size_t start = at_;
  if (is_wide(c.peek())) return wide();
  c.skip_while([](char32_t code) { return !is_space(code) && !is_wide(code) && code != '['; });
  const std::string_view unbracketed = without_trailing(line_.substr(start, c.at - start), "(");
  at_ = start + unbracketed.size();
  const std::string_view head = without_trailing(unbracketed, ":,;=");
  return {is_part_of_speech(head) ? TokenKind::kPartOfSpeech : TokenKind::kWord, start, head};
}

// Checks run in order: accent before phonetics before wide, so "英 [ˈæpl]" gives an accent though 英
// is wide; within a plain run, part of speech wins over IPA and IPA over separator. Runs starting
// otherwise, like "(" or "+b", are kOther.
VocabularyToken VocabularyLexer::next() {
  LineCursor c{line_, at_};
  c.skip_spaces();
  at_ = c.at;
  const std::size_t start = at_;
  const auto token = [this, start](TokenKind kind, std::size_t length) {
    at_ = start + length;
    return VocabularyToken{kind, start, line_.substr(start, length)};
  };
  if (c.done()) return token(TokenKind::kEnd, 0);
  if (const std::size_t length = accent_mark(rest())) return token(TokenKind::kAccent, length);
  if (const std::size_t length = bracketed_phonetics(rest()))
    return token(TokenKind::kPhonetics, length);
  const char32_t first = c.peek();
  if (is_wide(first)) return wide();
  const std::string_view run = word_run(rest());
  TokenKind kind = TokenKind::kOther;
  if (is_part_of_speech(run)) {
    kind = TokenKind::kPartOfSpeech;
  } else if (is_ipa_run(run)) {
    kind = TokenKind::kIpa;
  } else if (is_separator(run)) {
    kind = TokenKind::kSeparator;
  } else if (is_latin_letter(first) || is_ascii_digit(first) || first == '\'') {
    kind = TokenKind::kWord;
  }
  return token(kind, run.size());
}

// Spaces are not skipped here; the run stops at the first non-wide character and at_ moves to the
// run's end.
VocabularyToken VocabularyLexer::wide() {
  LineCursor c{line_, at_};
  c.skip_while(is_wide);
  const VocabularyToken token{TokenKind::kWide, at_, line_.substr(at_, c.at - at_)};
  at_ = c.at;
  return token;
}
