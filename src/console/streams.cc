// Where the dialogue reads and writes. Kept apart so tests and the fuzzer can
// run the whole program in process on memory streams.
#include "console/streams.h"

#include "console/console.h"

namespace {
std::FILE* in_stream = nullptr;
std::FILE* out_stream = nullptr;
}  // namespace

std::FILE* console_in() { return in_stream != nullptr ? in_stream : stdin; }
std::FILE* console_out() { return out_stream != nullptr ? out_stream : stdout; }

void use_console_streams(std::FILE* in, std::FILE* out) {
  in_stream = in;
  out_stream = out;
}
