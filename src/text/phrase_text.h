// A phrase as word.list stores it and as the learner reads and types it: in
// the list its words are joined by the ideographic space U+3000, so a record
// stays two whitespace-separated words; on screen and on the command line they
// are joined by a plain space.
#pragma once

#include <string>
#include <string_view>

// UTF-8 English as shown: each U+3000 a plain space.
std::string phrase_shown(std::string_view stored);

// UTF-8 English as typed, as stored: whitespace at either end goes, and each
// run of it between words becomes one U+3000.
std::string phrase_stored(std::string_view typed);
