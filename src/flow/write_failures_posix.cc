// On Linux and macOS such writes raise SIGXFSZ and SIGPIPE; both are ignored.
#include <signal.h>

#include "flow/write_failures.h"

void keep_running_when_writes_fail() {
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGPIPE, SIG_IGN);
}
