// Splitting CSV and TSV rows. Quotes are read as spreadsheets write them:
// spaces before an opening quote are dropped. In CSV text after a closing
// quote stays in the field, and a quote that never closes spoils only its own
// row: reading goes on from the line after the one it opened on. In TSV, where
// a leading quote is as often plain text, a quote opens a quoted field only
// when the field also ends with one (before a tab, a line break or the end);
// else the field is read again as it stands.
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

  // An unclosed quote explains whatever else went wrong after it.
  void override_problem(RowProblem problem) { row_.problem = problem; }

  // What the current field holds, to return to when its quote was text.
  // A field is kept this way only while it is blank, so it is short.
  struct State {
    std::string field;
    std::size_t kept;
    bool keeping;
    RowProblem problem;
  };
  State state() const { return {row_.fields.back(), kept_, keeping_, row_.problem}; }
  void restore(const State& state) {
    row_.fields.back() = state.field;
    kept_ = state.kept;
    keeping_ = state.keeping;
    row_.problem = state.problem;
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
  const bool tsv = delimiter == '\t';
  bool quoted = false;
  bool quote_is_text = false;  // the current field's opening quote proved plain text
  RowBuilder::State before_quote{};
  FileBytes::Mark after_quote{};
  bool past_line_break = false;
  FileBytes::Mark next_line{};
  while (true) {
    const int byte = in.get();
    if (quoted) {
      if (byte == '"' && in.peek() == '"') {
        builder.add(in.get());
        continue;
      }
      if (byte >= 0 && byte != '"') {
        builder.add(byte);
        if (!past_line_break && is_line_break(byte)) {
          if (byte == '\r' && in.peek() == '\n') builder.add(in.get());
          past_line_break = true;
          next_line = in.mark();
        }
        continue;
      }
      quoted = false;
      const int next = byte < 0 ? -1 : in.peek();
      const bool ends_field = byte == '"' && (next < 0 || next == delimiter || is_line_break(next));
      if (tsv && !ends_field) {
        // A row is only ever returned whole.
        if (!in.go_back(after_quote)) return false;
        builder.restore(before_quote);
        builder.add('"');
        quote_is_text = true;
      } else if (byte < 0) {
        builder.override_problem(RowProblem::kUnclosedQuote);
        if (past_line_break) in.go_back(next_line);
        return true;
      }
    } else if (byte < 0) {
      return true;
    } else if (byte == delimiter) {
      builder.start_field();
      quote_is_text = false;
    } else if (is_line_break(byte)) {
      finish_line_break(in, byte);
      return true;
    } else if (byte == '"' && !quote_is_text && builder.field_is_blank()) {
      before_quote = builder.state();
      after_quote = in.mark();
      past_line_break = false;
      builder.drop_field_text();
      quoted = true;
    } else {
      builder.add(byte);
    }
  }
}
