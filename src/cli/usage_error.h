// The one line a wrong command line gets, and its exit status.
#pragma once

#include <string>

// Prints "quillbee: PROBLEM；运行“quillbee --help”查看用法" on standard error; returns 2.
// Control characters in PROBLEM are shown as '?'.
int usage_error(const std::string& problem);
