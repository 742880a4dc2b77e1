// An import file read byte by byte in fixed pieces, never past the length it
// had when it was opened, counting lines so refused rows can be named.
#pragma once

#include <cstdio>

#include "text/tokenizer.h"

class FileBytes : public ByteSource {
 public:
  // Reads at most limit bytes from the current position of in.
  FileBytes(std::FILE* in, long long limit);

  int get() override;
  void unget(int byte) override;
  int peek();

  // The line the next byte is on, from 1. A line ends at LF, CR LF or a lone CR.
  long long line() const { return line_; }
  bool failed() const { return failed_; }

 private:
  bool fill();

  std::FILE* in_;
  long long left_;
  char buffer_[1 << 16];
  size_t pos_ = 0;
  size_t len_ = 0;
  bool failed_ = false;
  long long line_ = 1;
  int previous_ = -1;
  // What get() changed, so unget() can put it back.
  long long line_before_ = 1;
  int previous_before_ = -1;
  int ungotten_ = -1;
};
