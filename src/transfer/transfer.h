// Moving words between word.list and files other programs read and write.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/outcome.h"
#include "word_store/disk.h"

// Adds the pairs in the file at path to word.list (creating the list when
// there is none) as one batch, or with dry_run prints each pair it would add
// as it would be stored, reporting on standard output (refusals grouped by
// reason). Fails when a row was refused or word.list could not be used or
// written, adding nothing then; kBadInput when the file could not be read, or
// could not be read on (the rows read whole before are added).
Outcome import_words(Disk& disk, const std::string& path, bool dry_run);

// Adds UTF-8 pairs made from the dictionary (a book's words, a looked-up
// word) as import adds a file's rows: one batch, the same refusals and
// summary, the nth pair counted as line n.
Outcome import_pairs(Disk& disk, const std::vector<std::pair<std::string, std::string>>& pairs,
                     bool dry_run);

enum class ExportFormat { kTsv, kCsv };

// Writes word.list through write, in pieces, as UTF-8 TSV (with the header
// lines flashcard programs read) or CSV (with a header row), leaving out a
// last word without its meaning. Whether the output took it all is for the
// caller to check.
// With phonetics, a third column holds the IPA it gives for each word (UTF-8).
Outcome export_words(Disk& disk, ExportFormat format,
                     const std::function<void(std::string_view)>& write,
                     const std::function<std::string(std::string_view)>& phonetics);
