// Loading the word list and the history, with the lines for what went wrong.
#include "review/deck_loading.h"

#include <unordered_set>

#include "review/bad_lines.h"
#include "review/known_words.h"
#include "text/printable.h"
#include "text/text_hash.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

namespace {

// Marks the deck's words that word.known names; the warning lines, if any.
std::string mark_known_words(Disk& disk, Deck& deck) {
  // An unreadable word.known gives one warning and marks nothing, so its words are reviewed as
  // usual and the load goes on.
  const KnownFile file = read_known_file(disk);
  if (file.status.is(FileStatus::Kind::kUnreadable)) {
    return std::string(kKnownName) + "文件存在但无法读取，其中的单词照常复习\n";
  }
  const KnownWords known = parse_known_words(file.text);
  std::unordered_set<std::string_view, TextHasher> any_meaning;
  // An entry without Chinese names every meaning of its English; those are gathered and matched in
  // one pass over the deck, while a full entry is found by both texts.
  for (const KnownWord& word : known.words) {
    if (word.chinese.empty()) {
      any_meaning.insert(word.english);
    } else if (DeckWord* found = deck.find(word.english, word.chinese)) {
      found->known = true;
    }
  }
  if (!any_meaning.empty()) {
    for (DeckWord& word : deck.words()) {
      if (any_meaning.count(word.english) > 0) word.known = true;
    }
  }
  // Bad lines only bring a warning; the entries that were read still mark their words.
  return known.bad_lines.empty() ? std::string() : bad_lines_warning(kKnownName, known.bad_lines);
}

}  // namespace

// The steps run in order: list, deck, warnings for left-out words, known marks, then the history
// replayed with word.cache kept. Only a list that fails to load or an unreadable history fails;
// anything else adds lines to err.
Outcome load_deck(Disk& disk, WordTable& loaded, Direction direction, double desired_retention,
                  Seconds now, const LearnerDays& days, std::unique_ptr<Deck>& deck,
                  ReplaySummary& summary) {
  Outcome outcome;
  const ListLoad load = load_word_list(disk, loaded);
  if (!load.state.ok()) {
    return outcome.fail(Outcome::End::kFailed, describe_list_problem(load));
  }
  const TableView table = loaded.view();
  // The deck keeps views into loaded's texts, so loaded must outlive it.
  deck = std::make_unique<Deck>(table, direction, desired_retention, days);
  for (const int slot : deck->without_meaning()) {
    outcome.err += "单词“" + printable(table[slot].english) + "”没有中文意思，不参加复习和统计\n";
  }
  if (deck->unconvertible() > 0) {
    outcome.err +=
        "有" + std::to_string(deck->unconvertible()) + "个单词的文字编码无效，不参加复习和统计\n";
  }
  outcome.err += mark_known_words(disk, *deck);
  summary = deck->replay(disk, kHistoryName, now, ReplayCache::kKept);
  if (summary.status.is(FileStatus::Kind::kUnreadable)) {
    return outcome.fail(Outcome::End::kFailed, "word.history文件存在但无法读取");
  }
  if (summary.skipped > 0) outcome.err += skipped_history_warning(summary.skipped);
  return outcome;
}

// kept is overwritten only once the file was read; an unreadable or too large file fails and
// leaves kept as it was.
Outcome load_settings(Disk& disk, ReviewSettings& kept) {
  Outcome outcome;
  const LoadedSettings loaded = read_settings_file(disk);
  if (loaded.status.is(FileStatus::Kind::kUnreadable)) {
    return outcome.fail(Outcome::End::kFailed, std::string(kSettingsName) + "文件存在但无法读取");
  }
  if (loaded.status.is(FileStatus::Kind::kTooLarge)) {
    return outcome.fail(
        Outcome::End::kFailed,
        std::string(kSettingsName) + "文件超过64KB，不是设置文件，请检查后删除或改小");
  }
  if (!loaded.parsed.bad_lines.empty())
    outcome.err += bad_lines_warning(kSettingsName, loaded.parsed.bad_lines);
  kept = loaded.parsed.settings;
  return outcome;
}

Outcome keep_settings(Disk& disk, const ReviewSettings& given) {
  Outcome outcome;
  // With no setting given, nothing is written.
  if (!given.retention && !given.new_limit && !given.max_due && !given.voice && !given.rate) {
    return outcome;
  }
  std::string reason;
  // A failed save only warns, with reason in the message; the run goes on with the given settings.
  if (!update_settings_file(disk, given, &reason)) {
    outcome.err += std::string("无法保存设置到") + kSettingsName + "（" + reason +
                   "），这次照样按新的设置复习\n";
  }
  return outcome;
}
