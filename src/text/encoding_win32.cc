// Encodings on Windows: the word list is GBK (code page 936); conversions go
// through UTF-16 with the system's own tables.
#include <windows.h>

#include "text/encoding.h"
#include "text/wide_text_win32.h"

namespace {

constexpr UINT kGbk = 936;

std::optional<std::wstring> to_wide(UINT code_page, std::string_view text,
                                    DWORD flags = MB_ERR_INVALID_CHARS) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(code_page, flags, text.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(code_page, flags, text.data(), size, wide.data(), length);
  return wide;
}

std::optional<std::string> from_wide(UINT code_page, std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  // UTF-8 can hold every character; GBK must say when it falls back to '?'.
  const bool utf8 = code_page == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  BOOL* used = utf8 ? nullptr : &used_default;
  const int length =
      WideCharToMultiByte(code_page, flags, wide.data(), size, nullptr, 0, nullptr, used);
  if (length <= 0 || used_default) return std::nullopt;
  std::string text(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), size, text.data(), length, nullptr, used);
  return text;
}

std::optional<std::string> convert(UINT to, UINT from, std::string_view text) {
  const std::optional<std::wstring> wide = to_wide(from, text);
  if (!wide) return std::nullopt;
  return from_wide(to, *wide);
}

}  // namespace

std::optional<std::string> gbk_to_utf8(std::string_view text) {
  return convert(CP_UTF8, kGbk, text);
}

std::optional<std::string> utf8_to_gbk(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  return convert(kGbk, CP_UTF8, text);
}

std::optional<std::string> list_text_to_utf8(std::string_view text) { return gbk_to_utf8(text); }

std::optional<std::string> utf8_to_list_text(std::string_view text) { return utf8_to_gbk(text); }

bool list_text_is_utf8() { return false; }

std::optional<std::wstring> gbk_to_wide(std::string_view text) { return to_wide(kGbk, text); }

std::optional<std::wstring> utf8_to_wide(std::string_view text) { return to_wide(CP_UTF8, text); }

std::optional<std::string> wide_to_gbk(std::wstring_view text) { return from_wide(kGbk, text); }

std::wstring GbkPieceDecoder::decode(std::string_view piece) {
  held_.append(piece);
  // Walk from the last character boundary: a trail byte can look like a lead
  // byte, so only counting from a boundary tells whether the end is cut.
  size_t whole = 0;
  while (whole < held_.size()) {
    const unsigned char byte = static_cast<unsigned char>(held_[whole]);
    const size_t length = byte >= 0x81 && byte <= 0xfe ? 2 : 1;
    if (whole + length > held_.size()) break;
    whole += length;
  }
  const std::optional<std::wstring> wide =
      to_wide(kGbk, std::string_view(held_).substr(0, whole), 0);
  held_.erase(0, whole);
  return wide.value_or(std::wstring());
}
