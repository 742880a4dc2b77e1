// Loading the word list and the history, with the lines for what went wrong.
#include "review/deck_loading.h"

#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

Outcome load_deck(Disk& disk, Direction direction, double desired_retention, Seconds now,
                  std::unique_ptr<Deck>& deck, ReplaySummary& summary) {
  Outcome outcome;
  const ListLoad load = load_word_list(disk);
  if (load.state != ListState::kLoaded) {
    return outcome.fail(Outcome::End::kFailed, describe_list_problem(load));
  }
  const TableView table = table_view();
  deck = std::make_unique<Deck>(table, direction, desired_retention);
  for (const int slot : deck->without_meaning()) {
    outcome.err += "单词“" + table[slot].english + "”没有中文意思，不参加复习和统计\n";
  }
  summary = deck->replay(disk, kHistoryName, now);
  if (summary.status == HistoryRead::kUnreadable) {
    return outcome.fail(Outcome::End::kFailed, "word.history文件存在但无法读取");
  }
  if (summary.skipped > 0) outcome.err += skipped_history_warning(summary.skipped);
  return outcome;
}
