// For the unit tests: texts spelt in UTF-8 in the test, as the word list
// keeps them on this system (GBK on Windows).
#pragma once

#include <string>
#include <string_view>

#include "text/encoding.h"

inline std::string local(std::string_view utf8) { return utf8_to_list_text(utf8).value(); }
