// Loading the word list and the history, and checking the output went out,
// with the lines for what went wrong.
#include "review/deck_loading.h"

#include <cstdio>

#include "console/console.h"
#include "text/printable.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

bool finish_output() {
  flush_output();
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  print_err("无法输出结果（标准输出写入失败）\n");
  return false;
}

int load_deck(Direction direction, double desired_retention, Seconds now,
              std::unique_ptr<Deck>& deck, ReplaySummary& summary) {
  const ListLoad load = load_word_list();
  if (load.state != ListState::kLoaded) {
    print_err(describe_list_problem(load) + "\n");
    return 1;
  }
  deck = std::make_unique<Deck>(direction, desired_retention);
  for (const int slot : deck->without_meaning()) {
    print_err("单词“" + printable(wlist[slot].english) + "”没有中文意思，不参加复习和统计\n");
  }
  if (deck->unconvertible() > 0) {
    print_err("有" + std::to_string(deck->unconvertible()) +
              "个单词的文字编码无效，不参加复习和统计\n");
  }
  summary = deck->replay(kHistoryName, now);
  if (summary.status == HistoryRead::kUnreadable) {
    print_err("word.history文件存在但无法读取\n");
    return 1;
  }
  if (summary.skipped > 0) print_err(skipped_history_warning(summary.skipped));
  return 0;
}

int load_settings(ReviewSettings& kept) {
  const LoadedSettings loaded = read_settings_file();
  if (loaded.status == SettingsRead::kUnreadable) {
    print_err(std::string(kSettingsName) + "文件存在但无法读取\n");
    return 1;
  }
  if (!loaded.parsed.bad_lines.empty()) print_err(bad_settings_warning(loaded.parsed.bad_lines));
  kept = loaded.parsed.settings;
  return 0;
}
