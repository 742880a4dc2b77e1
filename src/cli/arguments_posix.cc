// Arguments on Linux and macOS are bytes, passed on as they are.
#include "cli/arguments.h"

std::vector<std::string> command_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}
