// Entry point. The program takes no arguments and always exits with status 0.
#include "flow/flow.h"

int main() {
  run_program();
  return 0;
}
