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

// Passes over blank lines and lines starting with '#'; false at the end.
bool skip_to_row(FileBytes& in) {
  while (true) {
    const int first = in.peek();
    if (first < 0) return false;
    if (first == '#') {
      skip_line(in);
    } else if (is_line_break(first)) {
      finish_line_break(in, in.get());
    } else {
      return true;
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

  // Whether a quote may open a quoted field: the field kept so far is blank.
  // A row past its limits opens none, so its line breaks end it.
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
  struct Saved {
    std::string field;
    std::size_t kept;
    bool keeping;
    RowProblem problem;
  };
  Saved save() const { return {row_.fields.back(), kept_, keeping_, row_.problem}; }
  void restore(const Saved& saved) {
    row_.fields.back() = saved.field;
    kept_ = saved.kept;
    keeping_ = saved.keeping;
    row_.problem = saved.problem;
  }

 private:
  Row& row_;
  bool keeping_ = true;
  std::size_t kept_ = 0;
};

// Where the field stands, byte by byte.
enum class State {
  kFieldStart,  // nothing but blanks so far: a quote opens a quoted field
  kBare,        // text: a quote is a quote like any other byte
  kQuoted,      // inside quotes: delimiters and line breaks are text
  kAfterQuote,  // past a closing quote: in CSV text goes on; in TSV the field must end
};

// What reading needs to undo or cut short a quoted field: the field before
// its quote, the byte after the quote, and the line after the first line
// break inside it.
struct OpenQuote {
  RowBuilder::Saved before{};
  FileBytes::Mark after{};
  bool past_line_break = false;
  FileBytes::Mark next_line{};
};

}  // namespace

bool read_delimited_row(FileBytes& in, char delimiter, Row& row) {
  if (!skip_to_row(in)) return false;
  row.line = in.line();
  RowBuilder builder(row);
  const bool tsv = delimiter == '\t';
  State state = State::kFieldStart;
  OpenQuote quote;
  // A TSV quote that does not end its field is text, and so is the field
  // read since: it is read again. A row is only ever returned whole.
  const auto read_quote_as_text = [&] {
    if (!in.go_back(quote.after)) return false;
    builder.restore(quote.before);
    builder.add('"');
    state = State::kBare;
    return true;
  };
  while (true) {
    const int byte = in.get();
    if (state != State::kQuoted) {
      if (byte < 0) return true;
      if (byte == delimiter) {
        builder.start_field();
        state = State::kFieldStart;
        continue;
      }
      if (is_line_break(byte)) {
        finish_line_break(in, byte);
        return true;
      }
    }
    switch (state) {
      case State::kAfterQuote:
        if (tsv) {
          if (!read_quote_as_text()) return false;
          break;
        }
        [[fallthrough]];  // in CSV what follows stays in the field
      case State::kFieldStart:
        // Also after a closing quote, a quote opens while all kept is blank.
        if (byte == '"' && builder.field_is_blank()) {
          quote = {builder.save(), in.mark(), false, {}};
          builder.drop_field_text();
          state = State::kQuoted;
          break;
        }
        builder.add(byte);
        if (!is_blank(byte)) state = State::kBare;
        break;
      case State::kBare:
        builder.add(byte);
        break;
      case State::kQuoted:
        if (byte == '"' && in.peek() == '"') {
          builder.add(in.get());
        } else if (byte == '"') {
          state = State::kAfterQuote;
        } else if (byte >= 0) {
          builder.add(byte);
          if (!quote.past_line_break && is_line_break(byte)) {
            if (byte == '\r' && in.peek() == '\n') builder.add(in.get());
            quote.past_line_break = true;
            quote.next_line = in.mark();
          }
        } else if (tsv) {
          if (!read_quote_as_text()) return false;
        } else {
          builder.override_problem(RowProblem::kUnclosedQuote);
          if (quote.past_line_break) in.go_back(quote.next_line);
          return true;
        }
        break;
    }
  }
}
