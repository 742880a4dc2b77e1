// The Windows console in UTF-16: the program speaks GBK, and converting at
// this boundary keeps the texts and what the learner types right whatever
// code page the console has (936, 437, 1252, 65001...). A redirected handle
// keeps its GBK bytes as they are.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/native_console.h"
#include "console/typed_line_win32.h"
#include "text/wide_text_win32.h"

namespace {

bool is_console(HANDLE handle) {
  DWORD mode;
  return GetConsoleMode(handle, &mode) != 0;
}

void write_wide(HANDLE handle, std::wstring_view text) {
  // Older consoles refuse very large writes; GBK never yields surrogates, so
  // any cut is between characters.
  constexpr size_t kMostAtOnce = 8192;
  while (!text.empty()) {
    const DWORD size = static_cast<DWORD>(std::min(text.size(), kMostAtOnce));
    DWORD written = 0;
    if (!WriteConsoleW(handle, text.data(), size, &written, nullptr) || written == 0) return;
    text.remove_prefix(written);
  }
}

class ConsoleSink : public ByteSink {
 public:
  explicit ConsoleSink(HANDLE handle) : handle_(handle) {}
  void write(std::string_view bytes) override { write_wide(handle_, decoder_.decode(bytes)); }
  // Characters GBK lacks (IPA) reach the console too.
  void write_utf8(std::string_view text) override {
    if (const std::optional<std::wstring> wide = utf8_to_wide(text)) {
      write_wide(handle_, *wide);
    } else {
      ByteSink::write_utf8(text);
    }
  }
  void flush() override {}

 private:
  HANDLE handle_;
  GbkPieceDecoder decoder_;
};

class ConsoleSource : public ByteSource {
 public:
  explicit ConsoleSource(HANDLE handle) : handle_(handle) {}

  int get() override {
    while (next_ == line_.size()) {
      if (ended_) return -1;
      read_line();
    }
    return static_cast<unsigned char>(line_[next_++]);
  }

  void unget(int byte) override {
    if (next_ > 0) line_[--next_] = static_cast<char>(byte);
  }

 private:
  // One line as typed, up to and with its Enter; sets ended_ when input ends.
  void read_line() {
    line_.clear();
    next_ = 0;
    std::wstring typed;
    wchar_t buffer[1024];
    while (typed.empty() || typed.back() != L'\n') {
      DWORD count = 0;
      if (!ReadConsoleW(handle_, buffer, sizeof buffer / sizeof buffer[0], &count, nullptr) ||
          count == 0) {
        ended_ = true;
        break;
      }
      typed.append(buffer, count);
    }
    TypedLine taken = take_typed_line(typed);
    if (taken.ends_input) ended_ = true;
    if (taken.bytes) {
      line_ = std::move(*taken.bytes);
    } else {
      say(kRefusedLineNotice);
      flush_output();
    }
  }

  HANDLE handle_;
  std::string line_;
  size_t next_ = 0;
  bool ended_ = false;
};

// The sink on a standard handle; nullptr when the handle is no console.
template <DWORD kStandardHandle>
ByteSink* console_sink() {
  static const HANDLE handle = GetStdHandle(kStandardHandle);
  static ConsoleSink sink(handle);
  static const bool console = is_console(handle);
  return console ? &sink : nullptr;
}

}  // namespace

ByteSource* native_console_in() {
  static const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
  static ConsoleSource source(handle);
  static const bool console = is_console(handle);
  return console ? &source : nullptr;
}

ByteSink* native_console_out() { return console_sink<STD_OUTPUT_HANDLE>(); }

ByteSink* native_console_err() { return console_sink<STD_ERROR_HANDLE>(); }
