// Reading the records of a word list made by another copy of the program.
#include "transfer/import_rows.h"

namespace {

bool take_word(Row& row, WordStatus status, std::string& word) {
  if (status == WordStatus::kEnded) return false;
  if (status == WordStatus::kTooLong) row.problem = RowProblem::kTooLong;
  row.fields.push_back(std::move(word));
  return true;
}

}  // namespace

bool read_word_list_row(FileBytes& in, Row& row) {
  row.fields.clear();
  row.problem = RowProblem::kNone;
  std::string word;
  if (!take_word(row, read_word_from(in, word), word)) return false;
  // A word holds no line break, so the line after it is the line it is on.
  row.line = in.line();
  word.clear();
  take_word(row, read_word_from(in, word), word);
  return true;
}
