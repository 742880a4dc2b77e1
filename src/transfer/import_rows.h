// The rows of an import file, before anything is made of them: the fields of a
// CSV or TSV row, or the two words of a word.list record, as raw bytes in the
// file's own encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/token_walk.h"
#include "transfer/file_bytes.h"

enum class RowProblem { kNone, kTooLong, kTooManyFields, kUnclosedQuote };

struct Row {
  long long line = 0;  // where the row starts
  std::vector<std::string> fields;
  RowProblem problem = RowProblem::kNone;
};

// More than this many fields is no vocabulary row; the rest is not kept.
constexpr std::size_t kMaxFields = 16;
// A row keeps at most this many bytes in all; a longer one is read through
// but not held, so one bad row never fills the memory.
constexpr std::size_t kMaxRowBytes = 2 * kMaxWordBytes;

// The next row of a CSV (RFC 4180) or TSV file: fields split at delimiter,
// double quotes around a field (a doubled quote inside is one quote, and
// delimiters and line breaks inside are text). A CSV quote that never closes
// flags its row, and the next row starts on the line after the quote's. With a
// tab as delimiter a field is quoted only when it ends with the closing quote;
// else its quotes are text. Blank lines and lines starting with '#' are passed
// over. False at the end of the file, or when the file could not be read
// again after a quote that proved to be text.
bool read_delimited_row(FileBytes& in, char delimiter, Row& row);

// The next line of a plain-text list, whole, as the one field of its row;
// lines starting with '#' are passed over. A blank line is a row too, so it
// can be counted. False at the end of the file.
bool read_text_line(FileBytes& in, Row& row);

// The records of a word list, read through in: an English word and its
// meaning, any whitespace between. The last word alone is a row of one field.
class WordListRows {
 public:
  explicit WordListRows(FileBytes& in) : in_(in) {}
  // Passes the version.
  void skip_version();
  // The next record; false at the end of the file.
  bool read(Row& row);

 private:
  TokenWalk::Step next(Token& token);
  bool take(Row& row);

  FileBytes& in_;
  TokenWalk walk_;
  std::uint64_t passed_ = 0;  // the bytes of the walk in_ has passed
};
