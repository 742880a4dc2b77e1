// The notes of a word (word.notes: phonetics, example sentences) as review
// shows them under its answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "word_store/word_notes.h"

// The lines to show for the UTF-8 English, each indented and ending in a line
// break, in the list's encoding with control characters as '?', each cut to
// 200 characters; empty when the word has no notes.
std::vector<std::string> notes_shown(const WordNotes& notes, std::string_view english);
