// How many terminal columns text takes, so tables of English and Chinese line
// up: CJK characters and full-width forms take two, combining marks none.
#pragma once

#include <cstddef>
#include <string_view>

// The columns of one code point: 0, 1 or 2.
int code_point_width(char32_t code);

// The columns of UTF-8 text; a byte that starts no character counts as one.
std::size_t display_width(std::string_view utf8);
