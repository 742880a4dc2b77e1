// The commands that show and mend word.list: list, remove, edit and dedupe.
// The mending ones rewrite the list whole, under the lock every copy of the
// program takes, keeping the bytes before as word.list.bak.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/outcome.h"
#include "console/screen.h"
#include "transfer/list_write.h"
#include "word_store/disk.h"

// The IPA of an English word (UTF-8), empty when none is known.
using Phonetics = std::function<std::string(std::string_view)>;

// The list as a table in the program's own encoding in *text (English, its
// phonetics where phonetics knows them, then the meaning, lined up by display
// width, phrases with plain spaces), and a line counting it; with a search,
// only the words whose English (case aside) or meaning holds it.
Outcome list_words(Disk& disk, std::string_view search, const Phonetics& phonetics,
                   std::string* text);

// Removes every record of each word (typed in the program's own encoding).
// A word not in the list fails the command; the others still go.
Outcome remove_words(Disk& disk, const std::vector<std::string>& words, Screen& screen);

// Gives the one record of word a new English, a new meaning or both (UTF-8,
// as word.list stores them: see phrase_stored and fold_meaning_spaces).
struct WordChange {
  std::optional<std::string> english;
  std::optional<std::string> meaning;
};
Outcome edit_word(Disk& disk, const std::string& word, const WordChange& change, Screen& screen);

// Joins the records with the same English, case aside (see duplicate_groups);
// kDryRun says what it would join and changes nothing.
Outcome dedupe_words(Disk& disk, ListWrite rewrite, Screen& screen);
