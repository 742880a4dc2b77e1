// Loading word.list quietly, and the words for what went wrong.
#include "word_store/word_list_loader.h"

#include "text/printable.h"
#include "text/tokenizer.h"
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
      return "找不到word.list文件（单词表）";
    case ListState::kUnreadable:
      return "word.list文件存在但无法读取";
    case ListState::kMismatch:
      return "word.list版本不匹配，单词表版本：" + printable(load.version);
    case ListState::kDamaged:
      return "word.list文件已损坏（有单词超过" + std::to_string(kMaxWordBytes) + "字节）";
  }
  return "";
}
