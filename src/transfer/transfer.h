// Moving words between word.list and files other programs read and write.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/outcome.h"
#include "console/screen.h"
#include "transfer/import_progress.h"
#include "transfer/import_report.h"
#include "word_store/disk.h"

// How an import ended, and what it did when it got as far as its rows: the
// report, whose import_summary the caller prints after what the import said.
struct ImportResult {
  Outcome outcome;
  std::optional<ImportReport> report;
};

// Adds the pairs in the file at path to word.list (creating the list when
// there is none) as one batch, or in a dry run says on screen each pair it
// would add as it would be stored; the progress line is drawn on screen too,
// timed by now. Fails when a row was refused or word.list could not be used or
// written, adding nothing then; kBadInput when the file could not be read, or
// could not be read on (the rows read whole before are added).
ImportResult import_words(Disk& disk, Screen& screen, const std::string& path, ListWrite mode,
                          const ImportProgress::Now& now = ImportProgress::Clock::now);

// Adds UTF-8 pairs made from the dictionary (a book's words, a looked-up
// word) as import adds a file's rows: one batch, the same refusals and
// report, the nth pair counted as line n.
ImportResult import_pairs(Disk& disk, Screen& screen,
                          const std::vector<std::pair<std::string, std::string>>& pairs,
                          ListWrite mode);

enum class ExportFormat { kTsv, kCsv };

// Writes word.list through write, in pieces, as UTF-8 TSV (with the header
// lines flashcard programs read) or CSV (with a header row), leaving out a
// last word without its meaning. Whether the output took it all is for the
// caller to check.
// With phonetics, a third column holds the IPA it gives for each word (UTF-8).
Outcome export_words(Disk& disk, ExportFormat format,
                     const std::function<void(std::string_view)>& write,
                     const std::function<std::string(std::string_view)>& phonetics);
