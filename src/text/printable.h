// Text from outside (arguments, words of a list, typed answers) made safe to
// print: it can neither break a line nor move the cursor.
#pragma once

#include <string>
#include <string_view>

// TEXT with every control character (bytes below 0x20, and 0x7f) shown as '?'.
std::string printable(std::string_view text);
