// Loading word.list quietly, and the words for what went wrong.
#include "word_store/word_list_loader.h"

#include "text/printable.h"
#include "word_store/list_messages.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

// Each step runs only while the state so far is ok, so not_loaded is set only after a load with
// status kOk. On a version mismatch the records are never read, and load.version keeps the token
// for the message.
ListLoad load_word_list(Disk& disk, WordTable& table) {
  ListLoad load{{}, "", 0};
  WordListSource source;
  load.state = source.open(disk);
  if (!load.state.ok()) return load;
  load.state = source.read_version(load.version);
  if (!load.state.ok()) return load;
  if (load.version != kListFormatVersion) {
    load.state = {FileStatus::Kind::kMismatch};
    return load;
  }
  const LoadOutcome outcome = source.load_records(table.storer());
  load.state = outcome.status;
  if (!load.state.ok()) return load;
  load.not_loaded = outcome.not_loaded;
  return load;
}

std::string describe_list_problem(const ListLoad& load) {
  switch (load.state.kind) {
    case FileStatus::Kind::kOk:
      return "";
    case FileStatus::Kind::kMissing:
      return list_missing_text();
    case FileStatus::Kind::kUnreadable:
      return list_unreadable_text();
    case FileStatus::Kind::kMismatch:
      // The version is the file's own first token, passed through printable before it goes into
      // the message.
      return "word.list版本不匹配，单词表版本：" + printable(load.version);
    case FileStatus::Kind::kDamaged:
      return list_damaged_text();
    case FileStatus::Kind::kTooLarge:
    // These kinds, like kOk, give the empty text.
    case FileStatus::Kind::kFailed:
      break;
  }
  return "";
}
