// Voting on an import file's encoding, one byte at a time.
#include "transfer/encoding_vote.h"

#include "text/unicode_classes.h"

namespace {

bool is_line_break(unsigned char byte) { return byte == '\n' || byte == '\r'; }

// The Han character areas of GBK: GB2312's two levels, and GBK's own
// additions below and beside them.
bool is_gbk_han(unsigned char lead, unsigned char trail) {
  // Three areas pass: lead 0xb0–0xf7 with trail 0xa1 or more; lead 0x81–0xa0 with any trail; lead
  // 0xaa or more with trail 0xa0 or less.
  return (lead >= 0xb0 && lead <= 0xf7 && trail >= 0xa1) || (lead >= 0x81 && lead <= 0xa0) ||
         (lead >= 0xaa && trail <= 0xa0);
}

}  // namespace

void EncodingVote::add(std::string_view piece) {
  // Unsigned so bytes past ASCII compare as 0x80–0xff; all state lives in members, so a piece may
  // end inside a character.
  for (char byte : piece) take(static_cast<unsigned char>(byte));
}

TextEncoding EncodingVote::result() {
  // Closes the last line, so a file without a final line break still votes; a second call adds
  // nothing, as the line was reset.
  end_line();
  if (utf8_lines_ != gbk_lines_)
    return utf8_lines_ > gbk_lines_ ? TextEncoding::kUtf8 : TextEncoding::kGbk;
  return gbk_has_chinese_ && !utf8_has_chinese_ ? TextEncoding::kGbk : TextEncoding::kUtf8;
}

void EncodingVote::take(unsigned char byte) {
  if (is_line_break(byte)) {
    end_line();
    return;
  }
  // Only the first byte decides a comment: " #x" is not one.
  if (line_.start) {
    line_.start = false;
    line_.comment = byte == '#';
  }
  if (line_.comment) return;
  // ASCII between characters changes neither reading.
  if (byte < 0x80 && line_.gbk_lead == 0 && line_.utf8.between_characters()) return;
  line_.beyond_ascii = line_.beyond_ascii || byte >= 0x80;
  if (line_.utf8_valid) take_utf8(byte);
  if (line_.gbk_valid) take_gbk(byte);
}

void EncodingVote::take_utf8(unsigned char byte) {
  switch (line_.utf8.take(byte)) {
    case Utf8Decoder::Step::kMore:
      break;
    case Utf8Decoder::Step::kDone:
      if (is_han(line_.utf8.code())) line_.utf8_chinese = true;
      break;
    case Utf8Decoder::Step::kInvalid:
      line_.utf8_valid = false;
      break;
  }
}

void EncodingVote::take_gbk(unsigned char byte) {
  if (line_.gbk_lead == 0) {
    if (byte >= 0x81 && byte <= 0xfe) {
      line_.gbk_lead = byte;
    } else if (byte >= 0x80) {
      line_.gbk_valid = false;
    }
    return;
  }
  // A trail byte must be 0x40–0xfe, but not 0x7f.
  if (byte < 0x40 || byte == 0x7f || byte == 0xff) {
    line_.gbk_valid = false;
    return;
  }
  if (is_gbk_han(line_.gbk_lead, byte)) line_.gbk_chinese = true;
  line_.gbk_lead = 0;
}

void EncodingVote::end_line() {
  if (line_.beyond_ascii) {
    // A line that ends inside a character, whether UTF-8 or a pending GBK lead, does not vote for
    // that reading.
    if (line_.utf8_valid && line_.utf8.between_characters()) {
      ++utf8_lines_;
      utf8_has_chinese_ = utf8_has_chinese_ || line_.utf8_chinese;
    }
    if (line_.gbk_valid && line_.gbk_lead == 0) {
      ++gbk_lines_;
      gbk_has_chinese_ = gbk_has_chinese_ || line_.gbk_chinese;
    }
  }
  line_ = Line{};
}
