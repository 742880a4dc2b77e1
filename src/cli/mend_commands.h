// `quillbee list`, `remove`, `edit` and `dedupe` from the command line.
#pragma once

#include <string>
#include <vector>

// Each takes the arguments after its command name and returns the exit status.
int list_command(const std::vector<std::string>& args);
int remove_command(const std::vector<std::string>& args);
int edit_command(const std::vector<std::string>& args);
int dedupe_command(const std::vector<std::string>& args);
