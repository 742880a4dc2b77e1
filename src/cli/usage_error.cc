// A wrong command line is told in one line, pointing to --help.
#include "cli/usage_error.h"

#include "console/console.h"
#include "text/printable.h"

int usage_error(const std::string& problem) {
  const std::string line = "quillbee: " + printable(problem) + "；运行“quillbee --help”查看用法\n";
  print_err(line);
  return 2;
}
