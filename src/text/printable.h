// Outside text echoed back in a message, made safe to show.
#pragma once

#include <string>
#include <string_view>

// TEXT with every control character (bytes below 0x20, and 0x7f) shown as '?',
// so an argument echoed back can neither break the line nor move the cursor.
std::string printable(std::string_view text);
