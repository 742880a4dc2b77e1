// Texts and numbers as JSON writes them, for the commands' --json.
#pragma once

#include <string>
#include <string_view>

// A JSON string, quotes included: quotes, backslashes and control
// characters escaped.
std::string json_string(std::string_view text);
// The shortest text that reads back as the same double.
std::string json_number(double value);
