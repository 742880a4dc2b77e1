// A wrong command line is told in one line, pointing to --help.
#include "cli/usage_error.h"

#include <cstdio>

int usage_error(const std::string& problem) {
  const std::string line = "quillbee: " + problem + "；运行“quillbee --help”查看用法\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return 2;
}
