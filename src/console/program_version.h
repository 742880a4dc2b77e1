// The program's version, set once in CMakeLists.txt (project VERSION): shown
// by --version, in the window title and by the dialogue, and in the package
// names.
#pragma once

#include <string_view>

inline constexpr std::string_view kProgramVersion = QUILLBEE_VERSION;
