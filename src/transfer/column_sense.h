// Telling, from the first rows of a file without a header, which columns hold
// no word or meaning: tags, decks, example sentences.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "text/text_hash.h"

class ColumnSense {
 public:
  // A row's fields, UTF-8, HTML made text. Rows past the first kRows are not looked at.
  void add(const std::vector<std::string>& fields);

  // Columns to leave out, a bit for each from column 0: those right of both
  // the first column of English words and the first column of meanings whose
  // values repeat from row to row, hold "::" (a tag hierarchy) or hold spaces
  // (several tags, a sentence). Phonetics and entry numbers need no column:
  // they are told apart in every row.
  std::uint32_t left_out() const;

  static constexpr int kRows = 64;

 private:
  struct Column {
    int values = 0;
    int chinese = 0;
    int words = 0;  // no Chinese, no phonetics, no number
    bool repeats = false;
    bool spaced = false;
    std::unordered_set<std::string, TextHasher> seen;
  };
  std::vector<Column> columns_;
  int rows_ = 0;
};
