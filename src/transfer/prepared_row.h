// An import file's row made UTF-8 and plain text, and the first rows of a
// table held back until they tell which of its columns to leave out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "transfer/column_sense.h"
#include "transfer/import_rows.h"
#include "transfer/import_survey.h"
#include "transfer/pair_rules.h"

// A row made UTF-8 and plain text, or why it cannot be.
struct Prepared {
  long long line = 0;
  Refusal refusal = Refusal::kNone;
  std::vector<std::string> fields;
};

// The row's fields decoded from the file's encoding and, unless the file is
// the program's own export, HTML made text. The fields are taken, not copied.
Prepared prepare_row(Row& row, const ImportSurvey& survey);

// The first rows of a table without named columns: at most ColumnSense::kRows,
// and no more bytes than kBytes, so one long row does not hold a sample of them.
class RowSample {
 public:
  static constexpr std::size_t kBytes = std::size_t{1} << 20;

  void start() { sampling_ = true; }
  bool sampling() const { return sampling_; }
  // A header named the columns: nothing is held back.
  void named() { sampling_ = false; }
  // Holds the row back; true when the sample is complete.
  bool hold(Prepared prepared);
  // The rows held, adding the columns they tell to leave out to columns.
  std::vector<Prepared> end(Columns& columns);

 private:
  bool sampling_ = false;
  ColumnSense sense_;
  std::vector<Prepared> rows_;
  std::size_t bytes_ = 0;
};
