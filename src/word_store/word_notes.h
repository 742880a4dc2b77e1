// word.notes, beside word.list: the phonetics and example sentences an import
// found, kept as plain UTF-8 text a learner may edit. One note a line: the
// English as typed (a phrase with plain spaces), a tab, the note as the file
// had it. Lines starting with '#' and lines without a tab are passed over.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/text_hash.h"
#include "word_store/disk.h"

inline constexpr const char* kNotesName = "word.notes";

// The notes of each English, folded to lower case ASCII, in file order;
// keyed by the run's own hash, so no file can make its words collide.
using WordNotes = std::unordered_map<std::string, std::vector<std::string>, TextHasher>;

// The key a word's notes are kept under: the UTF-8 English as typed, ASCII
// letters in lower case.
std::string notes_key(std::string_view english);

// One line of the file, its line break included; tabs and line breaks in the
// note become spaces.
std::string notes_line(std::string_view english, std::string_view note);

// Reads word.notes; a missing or unreadable file holds none. At most the
// first kMaxNotesBytes are read.
WordNotes read_word_notes(Disk& disk);
inline constexpr long long kMaxNotesBytes = 16LL << 20;

// Appends the lines (made by notes_line) to word.notes, creating it, synced,
// under word.list's lock as every change beside the list. False, with the
// system's error code in *error, when it could not.
bool append_word_notes(Disk& disk, std::string_view lines, int* error);
