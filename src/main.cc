// Entry point. Without arguments the program runs its dialogue and always
// exits with status 0; with arguments it runs the command they name.
#include "cli/arguments.h"
#include "cli/command_line.h"
#include "flow/write_failures.h"

int main(int argc, char** argv) {
  keep_running_when_writes_fail();
  return run_command_line(command_arguments(argc, argv));
}
