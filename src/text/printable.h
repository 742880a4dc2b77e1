// Outside text echoed back in a message, made safe to show.
#pragma once

#include <string>
#include <string_view>

// TEXT with every control character (bytes below 0x20, 0x7f, and the C1
// controls where the text is UTF-8) shown as '?', so an argument echoed back
// can neither break the line nor move the cursor.
std::string printable(std::string_view text);
// The same for text that is UTF-8 whatever the list's encoding (word.history).
std::string printable_utf8(std::string_view text);
