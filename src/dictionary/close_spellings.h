// Words of the dictionary spelt nearly like one it does not have, for "你要找的是不是：...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"

// Edits (insert, delete, change, swap two neighbours) from a to b, or limit+1
// when there are more than limit.
int spelling_distance(std::string_view a, std::string_view b, int limit);

// Up to count words within two edits of word, the closest first, the more
// frequent first among equals; empty when the file could not be read.
std::vector<std::string> close_spellings(Dictionary& dictionary, std::string_view word,
                                         std::size_t count);
