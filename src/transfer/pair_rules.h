// Making a word and its meaning out of the fields of one row, and the reasons
// a row gives none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/head_word.h"

enum class Refusal {
  kNone,
  kNoMeaning,         // no field holds Chinese characters, or the meaning column is empty
  kNoEnglish,         // every field holds Chinese characters, or the English column is empty
  kSeveralMeanings,   // more than one field holds Chinese characters
  kSeveralEnglish,    // more than one field without Chinese characters
  kNotEnglish,        // the English is no English word or phrase (head_word.h)
  kControlCharacter,  // it would reach the terminal when the word is shown
  kTooLong,           // a word past the longest word.list keeps
  kTooManyFields,
  kUnclosedQuote,
  kNotUtf8,            // not valid UTF-8 in a file that starts with the UTF-8 byte order mark
  kNotText,            // neither valid UTF-8 nor valid GBK
  kNotInListEncoding,  // a character the word list's encoding lacks
  kNotInDictionary     // a bare English word the dictionary does not have
};

inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

// Which field is which: told by the sense of each field, or by position when
// the file names its columns (a word list is English, then meaning). Left-out
// columns (tags, deck, numbers, examples, phonetics) are never either; a
// column of parts of speech is joined to the front of the meaning.
struct Columns {
  bool by_position = false;
  // Columns named for a card's sides (Front, Back), not a language: in a row
  // whose word holds Chinese and whose meaning holds none, the two trade places.
  bool either_way = false;
  std::size_t english = 0;
  std::size_t meaning = 1;
  std::size_t part_of_speech = kNoColumn;
  std::uint32_t left_out = 0;   // a bit for each column, from column 0
  std::uint32_t phonetics = 0;  // named columns of phonetics, left out and counted
  // A spreadsheet's cell, like a line, may capitalise its first word.
  HeadCase head_case = HeadCase::kLineStart;
};

struct Pair {
  Refusal refusal = Refusal::kNone;
  bool blank = false;     // a row of empty fields: no row at all
  std::string phonetics;  // phonetics the row held, as written, for word.notes
  std::string english;    // as stored_english gives it
  std::string meaning;    // spaces folded as fold_meaning_spaces does
};

// Fields are UTF-8, HTML already made text. Spaces around each are dropped.
// Without named columns the field with Chinese characters is the meaning and
// the one without the English word; fields of phonetics or an entry number
// alone are left out, and one of part-of-speech marks alone is joined to the
// meaning.
Pair pick_pair(const std::vector<std::string>& fields, const Columns& columns);

// Reads a header naming the columns: true, with columns set, when its fields
// name an English column and a meaning column ("English", "单词", "Front",
// "释义", "Back" and the like). Names of columns left out (phonetics, tags,
// deck, number, example, notes) and of a part-of-speech column may come with
// them; other names only when allowed (a "#columns:" header may name more; a
// header row that did could be a word).
enum class OtherNames { kRefused, kAllowed };
bool read_column_names(const std::vector<std::string>& fields, OtherNames others, Columns& columns);
