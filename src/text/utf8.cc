// Decoding and encoding UTF-8 by its lead and continuation bytes.
#include "text/utf8.h"

// missing_ counts the continuation bytes still due. Each continuation byte shifts six more bits
// into code_.
Utf8Decoder::Step Utf8Decoder::take(unsigned char byte) {
  if (missing_ == 0) {
    if (byte < 0x80) {
      code_ = byte;
      return Step::kDone;
    }
    // 0xc0 and 0xc1 are left out because they could only start an overlong two-byte form. Lead
    // bytes above 0xf4 would pass 0x10ffff.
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
  // A byte that is no continuation resets missing_, so the next take starts a fresh sequence.
  if ((byte & 0xc0) != 0x80) {
    missing_ = 0;
    return Step::kInvalid;
  }
  code_ = (code_ << 6) | (byte & 0x3f);
  if (--missing_ > 0) return Step::kMore;
  // Rejects overlong three- and four-byte forms, code points past 0x10ffff, and surrogates. For
  // example, E0 80 80 builds 0, which is below 0x800.
  if ((length_ == 3 && code_ < 0x800) || (length_ == 4 && code_ < 0x10000) || code_ > 0x10ffff ||
      (code_ >= 0xd800 && code_ <= 0xdfff)) {
    return Step::kInvalid;
  }
  return Step::kDone;
}

// Any failure, including text that ends mid-sequence, gives U+FFFD with length 1, so callers step
// one byte.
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

// Steps back over continuation bytes to the lead byte. For "a\xe4\xb8\xad", start stops at 2 and
// the function returns 1. Text made only of continuation bytes gives 0.
std::size_t last_code_point_start(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xc0) == 0x80) --start;
  return start > 0 ? start - 1 : 0;
}

// The length comes from thresholds on code. For example, 0x82f9 becomes E8 8B B9.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}
