// Linux and macOS never translate line breaks on output.
#include "transfer/binary_output.h"

void set_binary_output() {}
