// Splitting CSV and TSV rows. Quotes are read leniently, as spreadsheets write
// them: spaces before an opening quote are dropped, and text after a closing
// quote stays in the field.
#include "transfer/import_rows.h"

namespace {

bool is_line_break(int byte) { return byte == '\n' || byte == '\r'; }

// Takes the rest of a line break whose first byte was just read.
void finish_line_break(FileBytes& in, int byte) {
  if (byte == '\r' && in.peek() == '\n') in.get();
}

void skip_line(FileBytes& in) {
  int byte;
  while ((byte = in.get()) >= 0) {
    if (is_line_break(byte)) {
      finish_line_break(in, byte);
      return;
    }
  }
}

// Collects the fields of one row within the row's limits.
class RowBuilder {
 public:
  explicit RowBuilder(Row& row) : row_(row) {
    row_.fields.clear();
    row_.problem = RowProblem::kNone;
    start_field();
  }

  void start_field() {
    if (row_.fields.size() == kMaxFields) {
      flag(RowProblem::kTooManyFields);
      keeping_ = false;
      return;
    }
    row_.fields.emplace_back();
  }

  void add(int byte) {
    if (!keeping_) return;
    if (kept_ == kMaxRowBytes) {
      flag(RowProblem::kTooLong);
      keeping_ = false;
      return;
    }
    ++kept_;
    row_.fields.back().push_back(static_cast<char>(byte));
  }

  bool field_is_blank() const {
    if (!keeping_) return false;
    for (char byte : row_.fields.back())
      if (!is_blank(static_cast<unsigned char>(byte))) return false;
    return true;
  }

  void drop_field_text() {
    kept_ -= row_.fields.back().size();
    row_.fields.back().clear();
  }

  void flag(RowProblem problem) {
    if (row_.problem == RowProblem::kNone) row_.problem = problem;
  }

 private:
  Row& row_;
  bool keeping_ = true;
  std::size_t kept_ = 0;
};

}  // namespace

bool read_delimited_row(FileBytes& in, char delimiter, Row& row) {
  while (true) {
    const int first = in.peek();
    if (first < 0) return false;
    if (first == '#') {
      skip_line(in);
    } else if (is_line_break(first)) {
      finish_line_break(in, in.get());
    } else {
      break;
    }
  }
  row.line = in.line();
  RowBuilder builder(row);
  bool quoted = false;
  while (true) {
    const int byte = in.get();
    if (byte < 0) {
      if (quoted) builder.flag(RowProblem::kUnclosedQuote);
      return true;
    }
    if (quoted) {
      if (byte != '"') {
        builder.add(byte);
      } else if (in.peek() == '"') {
        builder.add(in.get());
      } else {
        quoted = false;
      }
    } else if (byte == delimiter) {
      builder.start_field();
    } else if (is_line_break(byte)) {
      finish_line_break(in, byte);
      return true;
    } else if (byte == '"' && builder.field_is_blank()) {
      builder.drop_field_text();
      quoted = true;
    } else {
      builder.add(byte);
    }
  }
}
