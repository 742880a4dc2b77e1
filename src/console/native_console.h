// The standard handles when they are a console that has to be spoken to
// through its own interface (the Windows console, in UTF-16); nullptr when
// plain bytes on the standard streams reach the screen as they are.
#pragma once

#include "console/streams.h"

ByteSource* native_console_in();
ByteSink* native_console_out();
ByteSink* native_console_err();
