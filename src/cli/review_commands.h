// `quillbee review` and `quillbee stats` from the command line.
#pragma once

#include <string>
#include <vector>

// Each takes the arguments after its command name and returns the exit status.
int review_command(const std::vector<std::string>& args);
int stats_command(const std::vector<std::string>& args);
