// The values review's settings take, written the same way on the command
// line and in word.settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What went wrong with a value, as the end of "选项“--x”的值…" or of a
// warning about word.settings; empty when the value was taken.
using ValueProblem = std::string;

inline constexpr double kLowestRetention = 0.7;
inline constexpr double kHighestRetention = 0.99;

// A desired retention: a plain decimal from 0.7 to 0.99 ("0.9", ".85").
ValueProblem parse_retention_value(std::string_view text, double& retention);
// A count of words: a decimal integer, 0 or more.
ValueProblem parse_count_value(std::string_view text, int& count);
// The accent words are spoken in: "en-gb" or "en-us".
ValueProblem parse_voice_value(std::string_view text, std::string& voice);
// Words spoken a minute: a decimal integer from 80 to 450, the range
// espeak-ng can speak at.
ValueProblem parse_rate_value(std::string_view text, int& rate);
