// Telling an English word or phrase from the other things a list puts where a
// word goes, and the one spelling word.list keeps of it.
#include "transfer/head_word.h"

#include <vector>

#include "text/ascii_case.h"
#include "text/phrase_text.h"
#include "text/unicode_classes.h"
#include "text/utf8.h"
#include "transfer/plain_latin.h"
#include "transfer/vocabulary_line.h"

namespace {

bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }

// "o'clock", "T-shirt", "a.m.", "R&D".
bool is_inner_mark(char32_t code) {
  return code == '\'' || code == '-' || code == '.' || code == '&';
}

// Abbreviations that end in a full stop of their own in a phrase or alone.
bool is_dotted_abbreviation(std::string_view token) {
  for (const char* abbreviation :
       {"sb.", "sth.", "etc.", "mr.", "mrs.", "ms.", "dr.", "st.", "vs.", "jr.", "sr."})
    if (equals_ignoring_case(token, abbreviation)) return true;
  return false;
}

// Letters and digits, with a letter somewhere ("MP3", "3D"): a number alone is
// no word. A leading hyphen is a suffix's ("-ism").
bool is_english_token(std::string_view token) {
  if (is_part_of_speech(token)) return false;
  std::size_t at = 0;
  char32_t code = 0;
  char32_t before = 0;
  bool inner_dot = false;
  bool letter = false;
  while (next_code_point(token, at, code)) {
    if (is_latin_letter(code) || is_ascii_digit(code)) {
      letter = letter || is_latin_letter(code);
      before = code;
      continue;
    }
    if (!is_inner_mark(code)) return false;
    // Marks stand between letters, never two together.
    if (before == 0 ? code != '-' : !is_latin_letter(before) && !is_ascii_digit(before))
      return false;
    if (code == '.' && at == token.size())
      return letter && (inner_dot || is_dotted_abbreviation(token));
    inner_dot = inner_dot || code == '.';
    before = code;
  }
  return letter && (is_latin_letter(before) || is_ascii_digit(before));
}

// Names, and the titles written before them, keep their capital at the
// start of a line.
bool is_name(std::string_view word) {
  static const char* const kNames[] = {
      "monday",  "tuesday",    "wednesday", "thursday", "friday",     "saturday", "sunday",
      "january", "february",   "march",     "april",    "may",        "june",     "july",
      "august",  "september",  "october",   "november", "december",   "english",  "chinese",
      "french",  "german",     "japanese",  "russian",  "spanish",    "italian",  "korean",
      "arabic",  "portuguese", "greek",     "dutch",    "latin",      "thai",     "vietnamese",
      "indian",  "american",   "british",   "canadian", "australian", "european", "african",
      "asian",   "swedish",    "swiss",     "irish",    "scottish",   "welsh",    "egyptian",
      "mexican", "brazilian",  "christmas", "easter",   "china",      "america",  "britain",
      "england", "france",     "germany",   "japan",    "russia",     "canada",   "australia",
      "india",   "korea",      "italy",     "spain",    "egypt",      "africa",   "asia",
      "europe",  "london",     "beijing",   "shanghai", "mr.",        "mrs.",     "ms.",
      "dr.",     "mr",         "mrs",       "ms",       "dr"};
  for (const char* name : kNames)
    if (equals_ignoring_case(word, name)) return true;
  return false;
}

// "Sufficient": one capital, first, followed by a small letter.
void lower_line_start_capital(std::string& word) {
  if (word.size() < 2 || !is_ascii_upper(word[0]) || !is_ascii_lower(word[1])) return;
  for (std::size_t i = 1; i < word.size(); ++i)
    if (is_ascii_upper(word[i])) return;
  if (!is_name(word)) word[0] = static_cast<char>(word[0] - 'A' + 'a');
}

}  // namespace

std::optional<std::string> stored_english(std::string_view text, HeadCase head_case) {
  if (head_case == HeadCase::kRecord) return std::string(text);
  if (head_case == HeadCase::kExported) return phrase_stored(text);
  const std::string plain = plain_latin(text);
  std::vector<std::string> words;
  std::string word;
  std::size_t at = 0;
  char32_t code = 0;
  const auto end_word = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  while (true) {
    const std::size_t start = at;
    if (!next_code_point(plain, at, code)) break;
    if (is_space(code)) {
      end_word();
    } else {
      word.append(plain, start, at - start);
    }
  }
  end_word();
  if (words.empty()) return std::nullopt;
  for (const std::string& token : words)
    if (!is_english_token(token)) return std::nullopt;
  if (head_case == HeadCase::kLineStart) {
    // "A lot of": a phrase's article, never "I".
    if (words.size() > 1 && words.front().size() == 1 && words.front() != "I") {
      words.front() = ascii_lower(words.front());
    } else {
      lower_line_start_capital(words.front());
    }
  }
  std::string stored = words.front();
  for (std::size_t i = 1; i < words.size(); ++i) stored += u8"\u3000" + words[i];
  return stored;
}
