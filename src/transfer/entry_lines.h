// Putting the lines of a plain-text list together into entries: a head word
// with the senses, the rest of a wrapped meaning, the phonetics and the
// example sentences under it, as word books, teachers' handouts and phone
// apps' 生词本 lay them out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transfer/pair_rules.h"
#include "transfer/vocabulary_line.h"

struct Entry {
  long long line = 0;  // where the head word is
  std::string english;
  std::string meaning;             // the senses joined with "；", spaces as they were
  std::vector<std::string> notes;  // phonetics and example sentences, as written
};

// What becomes of the lines, each told once. A Chinese line right under an
// example sentence is its translation.
struct EntrySink {
  std::function<void(Entry&)> entry;  // an entry with its meaning
  // A head word no meaning came under: a line without Chinese.
  std::function<void(Entry&)> without_meaning;
  std::function<void()> blank;    // a blank line, or phonetics or an example with no entry
  std::function<void()> heading;  // a title, a unit, a page line
  std::function<void(Refusal, long long)> refused;
};

class EntryLines {
 public:
  explicit EntryLines(EntrySink sink) : sink_(std::move(sink)) {}

  // The next line, as read_vocabulary_line read it.
  void take(long long number, VocabularyLine line);
  // At the end of the file: the last entry is whole.
  void finish();

 private:
  void start(long long number, VocabularyLine& line);
  void add_sense(const std::string& meaning);
  void flush();

  EntrySink sink_;
  std::optional<Entry> pending_;
  bool attached_ = false;       // the line before belonged to the pending entry
  bool after_example_ = false;  // the line before was an example sentence
};
