// What --help and --version print.
#pragma once

#include <string>
#include <string_view>

extern const std::string_view kHelpText;
extern const std::string kVersionText;
