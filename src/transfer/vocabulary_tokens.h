// The tokens of a line of a plain-text vocabulary list, left to right: the
// list's number or mark, the head word, then words, phonetics, part-of-speech
// marks and separators up to the first token that starts the meaning.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/unicode_classes.h"
#include "text/utf8.h"

enum class TokenKind {
  kNumber,        // an entry number or a list's mark: "12.", "(3)", "①", "●"
  kWord,          // a run from a letter, a digit or "'": "abandon", "3D", "o'clock"
  kAccent,        // whose pronunciation follows: "英", "美式：", "BrE"
  kPhonetics,     // bracketed or between slashes: "[əˈbændən]", "/ˈæpl/", "［...］"
  kIpa,           // a run of IPA letters: "ˌækəˈdemɪk"
  kPartOfSpeech,  // one or more marks: "n.", "vt.", "n./v.", "adj.&adv."
  kSeparator,     // between word and meaning: "-", "=", ":", "——", "|"
  kWide,          // Chinese, full-width forms or CJK punctuation: the meaning's text
  kOther,         // past the head word, a run that starts otherwise: "(n.)", "+b"
  kEnd,
};

struct VocabularyToken {
  TokenKind kind = TokenKind::kEnd;
  std::size_t start = 0;  // in the line
  std::string_view text;  // without the spaces around it
};

// Reads tokens off a line (UTF-8, spaces trimmed, ligatures and invisible
// characters gone), spaces of any kind between them.
class VocabularyLexer {
 public:
  explicit VocabularyLexer(std::string_view line) : line_(line) {}

  // At the start of the line: the list's number or mark, with the spaces
  // after it passed; kEnd, taking nothing, when there is none.
  VocabularyToken number();
  // The head word: everything up to a space, a wide character or '[', with
  // ":,;=" after it passed and "(" left for the meaning ("banana(香蕉)").
  // kPartOfSpeech for a mark, kWide when the line goes on with the meaning.
  VocabularyToken head();
  // The next token past spaces.
  VocabularyToken next();

  // The line from where the next token would start.
  std::string_view rest() const { return line_.substr(at_); }

 private:
  VocabularyToken wide();

  std::string_view line_;
  std::size_t at_ = 0;
};

// A place in a line, moved a character at a time.
struct LineCursor {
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
  // Past the characters that pass test.
  template <typename Test>
  void skip_while(Test test) {
    while (!done() && test(peek())) take();
  }
  void skip_spaces() { skip_while(is_space); }
};

// An ASCII digit, or a full-width one as Chinese input methods give them.
bool is_number_digit(char32_t code);

// The word without any of characters at its end.
std::string_view without_trailing(std::string_view word, std::string_view characters);

// The run text starts with, up to a space or a wide character.
std::string_view word_run(std::string_view text);

// Whether a character ends a head word and starts the meaning: Chinese,
// full-width forms, CJK punctuation.
bool is_wide(char32_t code);

// Whether a token is a run of IPA letters (with the ASCII letters and marks
// phonetics use) holding at least one letter English spelling never uses.
bool is_ipa_run(std::string_view token);

// The length of the phonetics text starts with, bracketed or between
// slashes, or 0.
std::size_t bracketed_phonetics(std::string_view text);

// The length of an accent mark text starts with ("英", "美式：", "UK"), when
// bracketed phonetics follow it; else 0.
std::size_t accent_mark(std::string_view text);
