// Outside text echoed back in a message, made safe to show.
#pragma once

#include <string>
#include <string_view>

// TEXT with every control character (bytes below 0x20, and 0x7f) shown as '?',
// so an argument echoed back can neither break the line nor move the cursor.
std::string printable(std::string_view text);

// A word of the list (valid in the list's encoding) with every control
// character, C1 ones such as U+009B included, shown as '?'.
std::string printable_list_text(std::string_view text);
