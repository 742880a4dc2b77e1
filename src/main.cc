// Entry point. Without arguments the program runs its dialogue and always
// exits with status 0; with arguments it runs the command they name.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "flow/write_failures.h"

int main(int argc, char** argv) {
  keep_running_when_writes_fail();
  return run_command_line(std::vector<std::string>(argv + 1, argv + argc));
}
