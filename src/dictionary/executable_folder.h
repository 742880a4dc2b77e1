// The folder of the running executable, where an installed program's files
// are found from (executable_folder_posix.cc, executable_folder_win32.cc).
#pragma once

#include <string>

// With its separator at the end; empty when the system does not say.
std::string executable_folder();
