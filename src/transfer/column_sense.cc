// Column sense over a sample of rows; what one row says is not enough to tell a
// tag from a second English word.
#include "transfer/column_sense.h"

#include <algorithm>

#include "text/unicode_classes.h"
#include "transfer/vocabulary_line.h"

// Rows past the first kRows return before touching any column, so the sample, and each column's
// seen set, holds at most kRows values, and a later row can neither add nor end a repeat.
void ColumnSense::add(const std::vector<std::string>& fields) {
  if (rows_ == kRows) return;
  ++rows_;
  // Columns only ever grow, to at most 32, so each has a bit in left_out's 32-bit mask; fields
  // past the 32nd are never looked at.
  if (columns_.size() < fields.size()) columns_.resize(fields.size() < 32 ? fields.size() : 32);
  for (std::size_t i = 0; i < columns_.size() && i < fields.size(); ++i) {
    const std::string_view text = trim_spaces(fields[i]);
    if (text.empty()) continue;
    Column& column = columns_[i];
    ++column.values;
    if (holds_chinese(text)) {
      ++column.chinese;
    } else if (!is_phonetics(text) && !is_entry_number(text) && !is_part_of_speech(text)) {
      ++column.words;
    }
    column.spaced = column.spaced || holds_space(text) || text.find("::") != text.npos;
    // emplace reports false when the same trimmed text was already seen in this column, in any
    // earlier row.
    column.repeats = column.repeats || !column.seen.emplace(text).second;
  }
}

// columns_.size() stands for "not found". For rows {apple, 苹果, fruit}, {pear, 梨, fruit}, {dog, 狗,
// animal}: column 1 is all Chinese, so meaning is 1; column 0 is all words, so english is 0;
// column 2 repeats "fruit", so the result is 1 << 2.
std::uint32_t ColumnSense::left_out() const {
  std::size_t english = columns_.size();
  std::size_t meaning = columns_.size();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& column = columns_[i];
    if (column.values == 0) continue;
    // The else keeps a single column from being taken as both the meanings and the English words.
    if (meaning == columns_.size() && column.chinese * 2 > column.values) {
      meaning = i;
    } else if (english == columns_.size() && column.words * 2 > column.values) {
      english = i;
    }
  }
  if (english == columns_.size() || meaning == columns_.size()) return 0;
  std::uint32_t left_out = 0;
  for (std::size_t i = std::max(english, meaning) + 1; i < columns_.size(); ++i) {
    if (columns_[i].repeats || columns_[i].spaced) left_out |= std::uint32_t{1} << i;
  }
  return left_out;
}
