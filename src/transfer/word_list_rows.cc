// Reading the records of a word list made by another copy of the program.
#include "transfer/import_rows.h"

TokenWalk::Step WordListRows::next(Token& token) {
  while (true) {
    const TokenWalk::Step step = walk_.next(token);
    // A word holds no line break, so the line in_ is on is the word's.
    in_.pass(static_cast<std::size_t>(walk_.position() - passed_));
    passed_ = walk_.position();
    if (step != TokenWalk::Step::kMore) return step;
    const std::string_view piece = in_.ahead();
    if (piece.empty()) {
      walk_.finish();
    } else {
      walk_.feed(piece);
    }
  }
}

bool WordListRows::take(Row& row) {
  Token token;
  const TokenWalk::Step step = next(token);
  if (step == TokenWalk::Step::kEnd) return false;
  if (step == TokenWalk::Step::kTooLong) row.problem = RowProblem::kTooLong;
  row.fields.emplace_back(token.text);
  return true;
}

void WordListRows::skip_version() {
  Token token;
  next(token);
}

bool WordListRows::read(Row& row) {
  row.fields.clear();
  row.problem = RowProblem::kNone;
  if (!take(row)) return false;
  row.line = in_.line();
  take(row);
  return true;
}
