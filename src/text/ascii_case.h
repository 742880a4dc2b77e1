// Letter case that counts for nothing: "Campus" and "campus" are one word.
#pragma once

#include <string>
#include <string_view>

// The text with its ASCII letters in lower case; every other byte as it is.
std::string ascii_lower(std::string_view text);

// Whether text is word, ASCII letters in any case (word in lower case), as
// names in headers, tags and part-of-speech marks are matched.
bool equals_ignoring_case(std::string_view text, std::string_view word);
