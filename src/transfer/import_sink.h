// Where an import's new entries go: into word.list as one batch, or, in a dry
// run, onto the screen as they would be stored. The import judges its rows the
// same way for both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/outcome.h"
#include "console/screen.h"
#include "transfer/import_report.h"
#include "transfer/pair_judge.h"
#include "word_store/disk.h"
#include "word_store/word_list_file.h"

class ImportSink {
 public:
  virtual ~ImportSink() = default;

  // word.list is missing: false, failing the outcome, when it cannot be made.
  virtual bool missing_list(Outcome& outcome) = 0;
  // Takes the entries held, freeing each once taken, and counts what became
  // of them into report. kAdded, or why none of them went in (a failure to
  // keep their notes fails the outcome).
  virtual AppendOutcome write(std::vector<HeldEntry>& entries, ImportReport& report,
                              Outcome& outcome) = 0;
  // After kDangling: the word without its meaning the list ends in.
  virtual std::string dangling_word() const { return {}; }
};

std::unique_ptr<ImportSink> dry_run_sink(Screen& screen);
std::unique_ptr<ImportSink> batch_sink(Disk& disk, Screen& screen);
