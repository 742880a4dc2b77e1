// A first pass over an import file, deciding how to read it: its encoding,
// whether it is a word list or a table, and how a table's columns are split
// and named.
#pragma once

#include <string>

#include "transfer/encoding_vote.h"
#include "word_store/disk.h"

enum class ImportKind { kTable, kWordList };

struct ImportSurvey {
  bool read_failed = false;
  bool utf16 = false;        // a UTF-16 byte order mark: not read at all
  long long skip_bytes = 0;  // the UTF-8 byte order mark
  TextEncoding encoding = TextEncoding::kUtf8;
  ImportKind kind = ImportKind::kTable;
  char delimiter = ',';
  // The value of a "#columns:" header line before the first row, as raw bytes.
  std::string columns;
  bool has_columns = false;
};

// Reads the whole file once, in pieces. It is UTF-8 after a UTF-8 byte order
// mark, else what its lines vote for (see EncodingVote). A file whose first word is the
// version is a word list. A table's delimiter comes from a "#separator:"
// header (Tab, Comma, Semicolon, Pipe), else it is a tab when the first row
// holds one, else a comma.
ImportSurvey survey_import_file(ReadFile& in, long long size);
