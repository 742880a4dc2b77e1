// Letter case that counts for nothing: "Campus" and "campus" are one word.
#pragma once

#include <string>
#include <string_view>

// The text with its ASCII letters in lower case; every other byte as it is.
std::string ascii_lower(std::string_view text);
