// Linux and macOS terminals take the program's bytes as they are.
#include "console/native_console.h"

ByteSource* native_console_in() { return nullptr; }
ByteSink* native_console_out() { return nullptr; }
ByteSink* native_console_err() { return nullptr; }
