// On Windows failed writes raise no signal; there is nothing to change.
#include "flow/write_failures.h"

void keep_running_when_writes_fail() {}
