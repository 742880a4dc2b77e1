// Decoding UTF-8 by its lead and continuation bytes.
#include "text/utf8.h"

Utf8Decoder::Step Utf8Decoder::take(unsigned char byte) {
  if (missing_ == 0) {
    if (byte < 0x80) {
      code_ = byte;
      return Step::kDone;
    }
    if (byte >= 0xc2 && byte <= 0xdf) {
      length_ = 2;
      code_ = byte & 0x1f;
    } else if (byte >= 0xe0 && byte <= 0xef) {
      length_ = 3;
      code_ = byte & 0x0f;
    } else if (byte >= 0xf0 && byte <= 0xf4) {
      length_ = 4;
      code_ = byte & 0x07;
    } else {
      return Step::kInvalid;
    }
    missing_ = length_ - 1;
    return Step::kMore;
  }
  if ((byte & 0xc0) != 0x80) {
    missing_ = 0;
    return Step::kInvalid;
  }
  code_ = (code_ << 6) | (byte & 0x3f);
  if (--missing_ > 0) return Step::kMore;
  if ((length_ == 3 && code_ < 0x800) || (length_ == 4 && code_ < 0x10000) || code_ > 0x10ffff ||
      (code_ >= 0xd800 && code_ <= 0xdfff)) {
    return Step::kInvalid;
  }
  return Step::kDone;
}

CodePoint decode_utf8_sequence(std::string_view text) {
  Utf8Decoder decoder;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (decoder.take(static_cast<unsigned char>(text[i]))) {
      case Utf8Decoder::Step::kMore:
        continue;
      case Utf8Decoder::Step::kDone:
        return {decoder.code(), i + 1, true};
      case Utf8Decoder::Step::kInvalid:
        break;
    }
    break;
  }
  return {0xfffd, 1, false};
}

std::vector<std::string_view> utf8_characters(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t length = decode_utf8(text).length;
    out.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}
