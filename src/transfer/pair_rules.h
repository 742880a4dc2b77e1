// Making a word and its meaning out of the fields of one row, and the reasons
// a row gives none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Refusal {
  kNone,
  kNoMeaning,        // no field holds Chinese characters, or the meaning column is empty
  kNoEnglish,        // every field holds Chinese characters, or the English column is empty
  kSeveralMeanings,  // more than one field holds Chinese characters
  kSeveralEnglish,   // more than one field without Chinese characters
  kSpaceInEnglish,   // the learner could never type it as one word
  kBlankInMeaning,   // word.list splits at whitespace
  kTooLong,          // a word past the longest word.list keeps
  kTooManyFields,
  kUnclosedQuote,
  kNotUtf8,           // not valid in the file's encoding, UTF-8
  kNotGbk,            // not valid in the file's encoding, GBK
  kNotInListEncoding  // a character the word list's encoding lacks
};

// Which field is which: told by the script of each field, or by position when
// the file names its columns (a word list is English, then meaning).
struct Columns {
  bool by_position = false;
  std::size_t english = 0;
  std::size_t meaning = 1;
};

struct Pair {
  Refusal refusal = Refusal::kNone;
  bool blank = false;  // a row of empty fields: no row at all
  std::string english;
  std::string meaning;
};

// Fields are UTF-8; blanks around each are dropped.
Pair pick_pair(const std::vector<std::string>& fields, const Columns& columns);

// Whether the UTF-8 text holds a Chinese (Han) character.
bool holds_chinese(std::string_view text);
bool is_han(char32_t code);

// The next code point of valid UTF-8 text, from at; false at its end.
bool next_code_point(std::string_view text, std::size_t& at, char32_t& code);
// Spaces a learner cannot tell from a plain one, besides the ASCII whitespace.
bool is_space(char32_t code);

// Reads a header naming the columns: true, with the positions set, when its
// fields name an English column and a meaning column ("English", "Chinese",
// "英文", "中文" and the like), and other names only when others_allowed (a
// "#columns:" header may name more; a header row that did could be a word).
bool read_column_names(const std::vector<std::string>& fields, bool others_allowed,
                       Columns& columns);
