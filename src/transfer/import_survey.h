// A first pass over an import file, deciding how to read it: its encoding,
// whether it is a word list or a table, and how a table's columns are split
// and named.
#pragma once

#include <string>

#include "transfer/encoding_vote.h"
#include "transfer/header_lines.h"
#include "word_store/disk.h"

// A table of CSV or TSV rows, a word list from another system, or a plain-text
// vocabulary list of one entry a line ("abandon [əˈbændən] v. 放弃，抛弃").
enum class ImportKind { kTable, kWordList, kLines };

struct ImportSurvey {
  bool read_failed = false;
  bool utf16 = false;        // a UTF-16 byte order mark, or its zero bytes: not read at all
  long long skip_bytes = 0;  // the UTF-8 byte order mark
  TextEncoding encoding = TextEncoding::kUtf8;
  ImportKind kind = ImportKind::kTable;
  // The header lines before the first row; the delimiter is set even without one.
  HeaderLines headers;
  // Written by `quillbee export`: its CSV header row "English,Chinese" first,
  // or its TSV headers "#separator:tab" and "#columns:English<TAB>Chinese"
  // without "#html:true". A table then, whose fields are taken as they stand,
  // never as HTML, so that an export imports back as the same pairs.
  bool exported = false;
};

// Reads the first 16 MiB of the file once, in pieces. It is UTF-8 after a UTF-8 byte order
// mark, else what its lines vote for (see EncodingVote). A file whose first word is the
// version is a word list. A file is a plain-text list when it is no export, no header names a
// separator, its first row holds no tab, and most of its first lines that
// hold more than ASCII read as an entry rather than as a row: no comma in the
// line, or one only after a start in Latin letters and the first character
// beyond ASCII ("abandon v. 放弃, 抛弃" rather than "apple,苹果"). A table's delimiter comes from a
// "#separator:" header (Tab, Comma, Semicolon, Pipe), else it is a tab when the first row holds
// one, else a comma.
ImportSurvey survey_import_file(ReadFile& in, long long size);
