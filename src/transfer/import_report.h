// What an import did, as counts and the lines that name rows, returned to the
// command line, which prints import_summary of it.
#pragma once

#include <string>
#include <vector>

#include "transfer/list_write.h"
#include "transfer/refusal_tally.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

struct ImportReport {
  ListWrite mode = ListWrite::kWrite;
  RefusalTally refusals;
  // The bare words the dictionary lacks, and the listed words met with
  // another meaning: at most a few lines of each.
  std::vector<std::string> unknown_words;
  std::vector<std::string> other_meanings;
  long long other_meaning_rows = 0;
  long long from_dictionary = 0;  // bare words given their dictionary meaning
  long long full_rows = 0;        // rows the full list had no room for
  long long first_full_line = 0;
  long long joined = 0;  // rows that were another sense of a word taken
  long long headings = 0;
  long long skipped_lines = 0;  // blank, or without Chinese
  long long noted = 0;          // entries written with notes
  long long added = 0;
  long long skipped = 0;  // listed or repeated

  // A row the list had no room for.
  void full(long long line);
};

// The lines the command prints at the end, in the program's own encoding.
std::string import_summary(const ImportReport& report);

// The summary's line on a row whose word the list holds with another meaning
// (in the list's own spelling), each shortened.
std::string other_meaning_line(long long line, const word& listed, const std::string& meaning);

// The error an import that stopped at line ends with, word.list having said
// outcome (dangling_word: the word without its meaning the list ends in).
std::string stopped_at(long long line, AppendOutcome outcome, const std::string& dangling_word);
