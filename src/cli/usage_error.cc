// A wrong command line is told in one line, pointing to --help.
#include "cli/usage_error.h"

#include "console/console.h"

std::string printable(std::string_view text) {
  std::string out(text);
  // Bytes of a GBK or UTF-8 character are all 0x40 and above, so no
  // character is cut.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

int usage_error(const std::string& problem) {
  const std::string line = "quillbee: " + printable(problem) + "；运行“quillbee --help”查看用法\n";
  print_err(line);
  return 2;
}
