// Rows made text before their pairs are picked, and the sample that tells a
// table's columns.
#include "transfer/prepared_row.h"

#include "transfer/html_text.h"
#include "transfer/row_encoding.h"

namespace {

Refusal refusal_for(RowProblem problem) {
  switch (problem) {
    case RowProblem::kNone:
      break;
    case RowProblem::kTooLong:
      return Refusal::kTooLong;
    case RowProblem::kTooManyFields:
      return Refusal::kTooManyFields;
    case RowProblem::kUnclosedQuote:
      return Refusal::kUnclosedQuote;
  }
  return Refusal::kNone;
}

}  // namespace

Prepared prepare_row(Row& row, const ImportSurvey& survey) {
  Prepared prepared;
  prepared.line = row.line;
  // A row cut short may end inside a character: what cut it is the reason.
  if (row.problem != RowProblem::kNone) {
    prepared.refusal = refusal_for(row.problem);
    return prepared;
  }
  prepared.fields = std::move(row.fields);
  prepared.refusal = decode_row(prepared.fields, survey.skip_bytes > 0, survey.encoding);
  if (prepared.refusal != Refusal::kNone) return prepared;
  for (std::string& field : prepared.fields)
    if (!survey.exported && (survey.headers.html || looks_like_html(field)))
      field = html_to_text(field);
  return prepared;
}

bool RowSample::hold(Prepared prepared) {
  if (prepared.refusal == Refusal::kNone) sense_.add(prepared.fields);
  for (const std::string& field : prepared.fields) bytes_ += field.size();
  rows_.push_back(std::move(prepared));
  return rows_.size() >= ColumnSense::kRows || bytes_ >= kBytes;
}

std::vector<Prepared> RowSample::end(Columns& columns) {
  sampling_ = false;
  columns.left_out |= sense_.left_out();
  return std::move(rows_);
}
