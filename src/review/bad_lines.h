// The warning for the lines of one of the learner's files (word.known,
// word.settings) that were passed over.
#pragma once

#include <string>
#include <vector>

// The warning line naming file_name and the numbers of its bad lines.
std::string bad_lines_warning(const char* file_name, const std::vector<int>& bad_lines);
