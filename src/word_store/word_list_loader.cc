// Loading word.list quietly, and the words for what went wrong.
#include "word_store/word_list_loader.h"

#include "text/printable.h"
#include "word_store/list_messages.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

ListLoad load_word_list(Disk& disk, WordTable& table) {
  ListLoad load{ListState::kLoaded, "", 0};
  WordListSource source;
  switch (source.open(disk)) {
    case OpenStatus::kMissing:
      load.state = ListState::kMissing;
      return load;
    case OpenStatus::kUnreadable:
      load.state = ListState::kUnreadable;
      return load;
    case OpenStatus::kOpened:
      break;
  }
  const auto failed = [&load](ReadStatus status) {
    if (status == ReadStatus::kOk) return false;
    load.state = status == ReadStatus::kDamaged ? ListState::kDamaged : ListState::kUnreadable;
    return true;
  };
  if (failed(source.read_version(load.version))) return load;
  if (load.version != kListFormatVersion) {
    load.state = ListState::kMismatch;
    return load;
  }
  const LoadOutcome outcome = source.load_records(table.storer());
  if (failed(outcome.status)) return load;
  load.not_loaded = outcome.not_loaded;
  return load;
}

std::string describe_list_problem(const ListLoad& load) {
  switch (load.state) {
    case ListState::kLoaded:
      return "";
    case ListState::kMissing:
      return list_missing_text();
    case ListState::kUnreadable:
      return list_unreadable_text();
    case ListState::kMismatch:
      return "word.list版本不匹配，单词表版本：" + printable(load.version);
    case ListState::kDamaged:
      return list_damaged_text();
  }
  return "";
}
