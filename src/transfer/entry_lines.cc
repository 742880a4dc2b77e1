// An entry is whole when the next one starts, a heading comes, or the file
// ends; the lines between belong to it.
#include "transfer/entry_lines.h"

#include <utility>

void EntryLines::take(long long number, VocabularyLine line) {
  const bool after_example = after_example_;
  after_example_ = line.shape == LineShape::kExample;
  switch (line.shape) {
    case LineShape::kBlank:
      attached_ = false;
      sink_.blank();
      return;
    case LineShape::kHeading:
      flush();
      sink_.heading();
      return;
    case LineShape::kPhonetics:
    case LineShape::kExample:
      if (!pending_) {
        sink_.blank();
        return;
      }
      pending_->notes.push_back(std::move(line.note));
      attached_ = true;
      return;
    case LineShape::kSense:
      if (!pending_) {
        sink_.refused(Refusal::kNoEnglish, number);
        return;
      }
      add_sense(line.meaning);
      attached_ = true;
      return;
    case LineShape::kChineseOnly:
      // Right under an entry it is the rest of its meaning, or the meaning
      // under its head word; anywhere else a title.
      if (!pending_ || !attached_) {
        flush();
        sink_.heading();
        return;
      }
      // Under an example sentence, its translation.
      if (after_example) {
        pending_->notes.back() += ' ';
        pending_->notes.back() += line.meaning;
        return;
      }
      pending_->meaning += line.meaning;
      return;
    case LineShape::kNotEnglish:
      flush();
      sink_.refused(Refusal::kNotEnglish, number);
      return;
    case LineShape::kBareEnglish:
    case LineShape::kPair:
      flush();
      start(number, line);
      return;
  }
}

void EntryLines::finish() { flush(); }

void EntryLines::start(long long number, VocabularyLine& line) {
  Entry entry;
  entry.line = number;
  entry.english = std::move(line.english);
  entry.meaning = std::move(line.meaning);
  if (!line.phonetics.empty()) entry.notes.push_back(std::move(line.phonetics));
  if (!line.note.empty()) entry.notes.push_back(std::move(line.note));
  pending_ = std::move(entry);
  attached_ = true;
}

void EntryLines::add_sense(const std::string& meaning) {
  if (!pending_->meaning.empty()) pending_->meaning += u8"；";
  pending_->meaning += meaning;
}

void EntryLines::flush() {
  if (!pending_) return;
  if (pending_->meaning.empty()) {
    sink_.without_meaning(*pending_);
  } else {
    sink_.entry(*pending_);
  }
  pending_.reset();
  attached_ = false;
}
