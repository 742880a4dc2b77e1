// Running the program with arguments: the commands and options besides the
// classic dialogue, which runs only when there are none.
#pragma once

#include <string>
#include <vector>

// Runs the classic dialogue when there are no arguments (those after the
// program name), which always ends with status 0; else the command they name.
// Returns the exit status.
int run_command_line(const std::vector<std::string>& args);
