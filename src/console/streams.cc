// Where the dialogue reads and writes. Kept apart so tests and the fuzzer can
// run the whole program in process on other streams.
#include "console/streams.h"

#include <cstdio>

#include "console/console.h"
#include "console/native_console.h"
#include "text/encoding.h"

// This default converts the UTF-8 text once and writes the result as plain bytes; a sink that can
// show every character overrides it.
void ByteSink::write_utf8(std::string_view text) { write(utf8_to_list_text_shown(text)); }

namespace {

// It reads from the stream handed to use(), or from stdin while none has been handed in.
class StdioSource : public ByteSource {
 public:
  int get() override { return std::getc(stream()); }
  void unget(int byte) override { std::ungetc(byte, stream()); }
  void use(std::FILE* stream) { stream_ = stream; }

 private:
  std::FILE* stream() const { return stream_ != nullptr ? stream_ : stdin; }
  std::FILE* stream_ = nullptr;
};

class StdioSink : public ByteSink {
 public:
  void write(std::string_view bytes) override {
    std::fwrite(bytes.data(), 1, bytes.size(), stream());
  }
  void flush() override { std::fflush(stream()); }
  void use(std::FILE* stream) { stream_ = stream; }
  // True only while no output stream has been handed in.
  bool is_standard() const { return stream_ == nullptr; }

 private:
  std::FILE* stream() const { return stream_ != nullptr ? stream_ : stdout; }
  std::FILE* stream_ = nullptr;
};

StdioSource in_source;
StdioSink out_sink;
// Set by use_console_streams, so a handed-in input is read as it is and never through the native
// console.
bool in_redirected = false;

}  // namespace

ByteSource& console_in() {
  // The native console is used only for unredirected input and only where native_console_in
  // returns one; otherwise stdio is used.
  ByteSource* native = in_redirected ? nullptr : native_console_in();
  return native != nullptr ? *native : in_source;
}

ByteSink& console_out() {
  // Output is decided by the sink itself: only the standard stream may go through the native
  // console.
  ByteSink* native = out_sink.is_standard() ? native_console_out() : nullptr;
  return native != nullptr ? *native : out_sink;
}

bool console_out_is_standard() { return out_sink.is_standard(); }

// Each call sets both sides, and nullptr puts that side back on its standard stream.
void use_console_streams(std::FILE* in, std::FILE* out) {
  in_source.use(in);
  in_redirected = in != nullptr;
  out_sink.use(out);
}
