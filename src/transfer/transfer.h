// Moving words between word.list and files other programs read and write.
#pragma once

#include <string>

// Adds the pairs in the file at path to word.list (creating the list when
// there is none), or with dry_run only tells what it would add. Returns the
// exit status: 0 when no row was refused, 1 when some were or word.list could
// not be used, 2 when the file could not be read.
int import_words(const std::string& path, bool dry_run);

enum class ExportFormat { kTsv, kCsv };

// Writes word.list to standard output as UTF-8 TSV (with the header lines
// flashcard programs read) or CSV (with a header row), leaving out a last word
// without its meaning. Returns the exit status; whether standard output took
// it all is for the caller to check.
int export_words(ExportFormat format);
