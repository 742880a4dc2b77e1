// Windows turns "\n" into CR LF on a text-mode stream; exported files carry
// their own line breaks.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "transfer/binary_output.h"

void set_binary_output() { _setmode(_fileno(stdout), _O_BINARY); }
