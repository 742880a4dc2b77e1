// Where the dialogue reads and writes. Kept apart so tests and the fuzzer can
// run the whole program in process on memory streams.
#include "console/streams.h"

#include "console/console.h"

namespace {

class StdioSource : public ByteSource {
 public:
  int get() override { return std::getc(stream()); }
  void unget(int byte) override { std::ungetc(byte, stream()); }
  void use(std::FILE* stream) { stream_ = stream; }

 private:
  std::FILE* stream() const { return stream_ != nullptr ? stream_ : stdin; }
  std::FILE* stream_ = nullptr;
};

StdioSource in_source;
std::FILE* out_stream = nullptr;

}  // namespace

ByteSource& console_in() { return in_source; }
std::FILE* console_out() { return out_stream != nullptr ? out_stream : stdout; }

void use_console_streams(std::FILE* in, std::FILE* out) {
  in_source.use(in);
  out_stream = out;
}
