// The one line a wrong command line gets, and its exit status.
#pragma once

#include <string>
#include <string_view>

// Prints "quillbee: PROBLEM；运行“quillbee --help”查看用法" on standard error; returns 2.
// Control characters in PROBLEM are shown as '?'.
int usage_error(const std::string& problem);

// TEXT with every control character (bytes below 0x20, and 0x7f) shown as '?',
// so an argument echoed back can neither break the line nor move the cursor.
std::string printable(std::string_view text);
