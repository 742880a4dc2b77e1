// The two streams the dialogue runs on; stdin and stdout unless redirected.
#pragma once

#include <cstdio>

#include "text/tokenizer.h"

ByteSource& console_in();
std::FILE* console_out();
