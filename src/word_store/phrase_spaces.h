// A phrase in word.list: its words joined by the ideographic space U+3000, so
// that the record stays two whitespace-separated tokens for every reader,
// while the learner reads and types it with plain spaces.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 English as shown and exported: each U+3000 a plain space.
std::string phrase_as_typed(std::string_view english);

// A typed UTF-8 answer as word.list holds it: plain spaces at either end go,
// and each run of them between words becomes one U+3000.
std::string phrase_as_stored(std::string_view typed);
