// An import file read byte by byte in fixed pieces, never past the length it
// had when it was opened, counting lines so refused rows can be named. A
// reader that took a quote for the start of a quoted field can go back.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/tokenizer.h"
#include "transfer/import_progress.h"
#include "word_store/disk.h"
#include "word_store/piece_reader.h"

class FileBytes : public ByteSource {
 public:
  // Reads at most limit bytes of in from offset start, where in stands now.
  FileBytes(ReadFile& in, long long start, long long limit);

  int get() override;
  void unget(int byte) override;
  int peek();

  // For a reader that splits the bytes itself: the bytes ahead in the buffer,
  // which is filled when they are all passed; empty at the end or when the
  // file could not be read. Not after unget().
  std::string_view ahead();
  // Passes the first count bytes of ahead(), counting their lines.
  void pass(std::size_t count);

  // A place to come back to: the next byte get() gives, and its line.
  struct Mark {
    long long offset;
    long long line;
    int previous;
  };
  Mark mark() const;
  // Reads on from the mark; false, with failed() set, when the file cannot be
  // read there again.
  bool go_back(const Mark& mark);

  // The line the next byte is on, from 1. A line ends at LF, CR LF or a lone CR.
  long long line() const { return line_; }
  bool failed() const { return failed_; }

  // Tells progress, at each piece read, how far into the file reading is and
  // how many lines it has passed: a single endless row shows too.
  void report_to(ImportProgress* progress) { progress_ = progress; }

 private:
  bool fill();
  void count_line(int byte);

  ReadFile& in_;
  long long start_;  // where in the file reading began
  long long limit_;
  long long read_ = 0;  // bytes taken into pieces so far
  // Made anew where the file stands after going back to a mark out of the
  // piece.
  std::optional<PieceReader> reader_;
  std::string_view piece_;
  size_t pos_ = 0;
  // A read came back empty: the end, or a failure (failed_).
  bool ended_ = false;
  bool failed_ = false;
  long long line_ = 1;
  int previous_ = -1;
  // What get() changed, so unget() can put it back.
  long long line_before_ = 1;
  int previous_before_ = -1;
  int ungotten_ = -1;
  ImportProgress* progress_ = nullptr;
};
