// Loading word.list without a word to the console, for the commands run from
// the command line: they report what went wrong their own way.
#pragma once

#include <string>

#include "word_store/disk.h"
#include "word_store/word_table.h"

struct ListLoad {
  // kOk, kMissing, kUnreadable, kMismatch or kDamaged.
  FileStatus state;
  std::string version;  // the version token read, for kMismatch
  int not_loaded;       // records past the table's capacity
};

// Loads the records of word.list into table, which should be empty.
ListLoad load_word_list(Disk& disk, WordTable& table);

// One Chinese line (no line break) saying why the list could not be used;
// empty for kOk.
std::string describe_list_problem(const ListLoad& load);
