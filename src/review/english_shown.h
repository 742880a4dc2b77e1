// The English of a record as review and stats show it: a phrase, kept in
// word.list with ideographic spaces, with plain ones; control characters as '?'.
#pragma once

#include <string>
#include <string_view>

#include "word_store/word_table.h"

std::string english_shown(const std::string& list_english);
// A word of the list as review's texts name it: its English, a space, its meaning.
std::string word_shown(const word& entry);
// UTF-8 text of the learner's files (word.history, word.known) as review
// shows it: in the list's encoding, '?' for what it lacks and for controls.
std::string utf8_shown(std::string_view utf8);
