// Reading a plain-text vocabulary list line by line: quotes and commas are
// text there.
#include "transfer/import_rows.h"

bool read_text_line(FileBytes& in, Row& row) {
  row.fields.assign(1, std::string());
  row.problem = RowProblem::kNone;
  while (in.peek() == '#') {
    int byte;
    while ((byte = in.get()) >= 0 && byte != '\n' && byte != '\r') {
    }
    if (byte == '\r' && in.peek() == '\n') in.get();
  }
  row.line = in.line();
  int byte = in.get();
  if (byte < 0) return false;
  std::string& text = row.fields[0];
  while (byte >= 0 && byte != '\n' && byte != '\r') {
    if (row.problem != RowProblem::kNone) {
      // Read through, not kept.
    } else if (text.size() < kMaxRowBytes) {
      text.push_back(static_cast<char>(byte));
    } else {
      row.problem = RowProblem::kTooLong;
      std::string().swap(text);
    }
    byte = in.get();
  }
  if (byte == '\r' && in.peek() == '\n') in.get();
  return true;
}
