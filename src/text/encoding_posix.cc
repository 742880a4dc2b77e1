// Encodings on Linux and macOS: the word list is UTF-8; GBK goes through iconv.
#include <errno.h>
#include <iconv.h>

#include "text/encoding.h"

namespace {

// Opens a converter for each call and closes it on every path. Output passes through a 4096-byte
// buffer that is appended after each iconv call, whatever that call returned.
std::optional<std::string> convert(const char* to, const char* from, std::string_view text) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  bool ok = true;
  while (true) {
    char* out_at = buffer;
    size_t out_left = sizeof buffer;
    // Once the input is used up, null input lets iconv write any final shift sequence. Empty text
    // takes this path on the first call and yields an empty string.
    const size_t result = iconv(converter, in_left ? &in : nullptr, &in_left, &out_at, &out_left);
    out.append(buffer, static_cast<size_t>(out_at - buffer));
    if (result != static_cast<size_t>(-1)) {
      if (in_left == 0) break;
      continue;
    }
    // E2BIG means only that the buffer filled; its bytes are already appended, so the loop goes on
    // with the buffer emptied.
    if (errno == E2BIG) continue;
    ok = false;  // EILSEQ or EINVAL: not valid in the source, or not held by the target
    break;
  }
  iconv_close(converter);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> gbk_to_utf8(std::string_view text) {
  return convert("UTF-8", "GBK", text);
}

std::optional<std::string> utf8_to_gbk(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  return convert("GBK", "UTF-8", text);
}

// The list is UTF-8 here, so both directions are a copy once the text passes validation; invalid
// bytes give nullopt.
std::optional<std::string> list_text_to_utf8(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  return std::string(text);
}

bool list_text_is_utf8() { return true; }

std::optional<std::string> utf8_to_list_text(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  return std::string(text);
}
