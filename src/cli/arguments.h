// The program's arguments, after its name, in the program's own encoding.
#pragma once

#include <string>
#include <vector>

// On Windows they are read as UTF-16 from the system, whatever the console's
// or the system's code page, and made GBK; a character GBK lacks becomes '?',
// which no Windows file name holds, so such a file cannot be opened rather
// than another one opened in its place.
std::vector<std::string> command_arguments(int argc, char** argv);
