// Running the program with arguments: the commands and options besides the
// classic dialogue, which runs only when there are none.
#pragma once

#include <string>
#include <vector>

// Runs the command the arguments (those after the program name) name and
// returns the exit status.
int run_command_line(const std::vector<std::string>& args);
