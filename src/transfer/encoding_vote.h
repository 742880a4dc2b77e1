// Telling whether an import file is UTF-8 or GBK by its lines, so that one
// stray byte (a Latin-1 name in a comment, say) does not decide for all.
#pragma once

#include <string_view>

#include "text/utf8.h"

enum class TextEncoding { kUtf8, kGbk };

// Reads a file piece by piece in constant memory. Each line holding a byte
// past ASCII votes for the encodings it is valid in; lines of plain ASCII and
// lines starting with '#' (comments and headers, skipped on import) do not.
class EncodingVote {
 public:
  void add(std::string_view piece);

  // The encoding more voting lines are valid in. A tie goes to UTF-8, unless
  // only the GBK reading of those lines holds Chinese characters: a short GBK
  // file can happen to be valid UTF-8 too, but then reads as accented Latin,
  // Greek or Cyrillic letters rather than Chinese.
  TextEncoding result();

 private:
  void take(unsigned char byte);
  void take_utf8(unsigned char byte);
  void take_gbk(unsigned char byte);
  void end_line();

  // What is known of the line being read.
  struct Line {
    bool start = true;
    bool comment = false;
    bool beyond_ascii = false;
    bool utf8_valid = true;
    bool utf8_chinese = false;
    Utf8Decoder utf8;
    bool gbk_valid = true;
    bool gbk_chinese = false;
    unsigned char gbk_lead = 0;  // a lead byte awaiting its trail byte
  };
  Line line_;

  // The lines read.
  long long utf8_lines_ = 0;
  long long gbk_lines_ = 0;
  bool utf8_has_chinese_ = false;
  bool gbk_has_chinese_ = false;
};
