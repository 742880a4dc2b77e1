// The program's one UTF-8 decoder: byte by byte for text that arrives in
// pieces, and a code point at a time for text in memory; and its encoder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Utf8Decoder {
 public:
  enum class Step {
    kMore,     // the character goes on
    kDone,     // code() is a whole code point
    kInvalid,  // the bytes since the last character are no UTF-8; the next starts afresh
  };

  // Overlong forms, surrogates and code points past U+10FFFF are invalid.
  Step take(unsigned char byte);
  char32_t code() const { return code_; }
  // False in the middle of a character.
  bool between_characters() const { return missing_ == 0; }

 private:
  char32_t code_ = 0;
  int length_ = 0;
  int missing_ = 0;  // continuation bytes still to come
};

struct CodePoint {
  char32_t code;
  std::size_t length;  // in bytes
  bool valid;          // false: bytes that start no character, taken as one of length 1
};

// The code point text (not empty) starts with. Most text handled is ASCII,
// which is decoded here without a call.
CodePoint decode_utf8_sequence(std::string_view text);
inline CodePoint decode_utf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  return decode_utf8_sequence(text);
}

// Walks text a code point at a time: the one at at, and at moved past it;
// false at the end.
inline bool next_code_point(std::string_view text, std::size_t& at, char32_t& code) {
  if (at >= text.size()) return false;
  const CodePoint point = decode_utf8(text.substr(at));
  code = point.code;
  at += point.length;
  return true;
}

// Where the last character of text starts: back over its continuation bytes
// to its lead byte (0 for empty text).
std::size_t last_code_point_start(std::string_view text);

// The code point (at most U+10FFFF) as UTF-8 at the end of out.
void append_utf8(std::string& out, char32_t code);

// The characters of text, each as its bytes (a byte that starts no character
// stands alone).
std::vector<std::string_view> utf8_characters(std::string_view text);

// Text without the UTF-8 byte order mark a file saved by Notepad may start with.
inline std::string_view without_byte_order_mark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  return text;
}
