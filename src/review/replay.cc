// Replaying word.history onto a deck: the schedules every answer so far
// leaves, and the counts stats needs (new words today, the last 30 days, the
// words typed for others).
#include "review/deck.h"
#include "review/word_lookup.h"

namespace {

constexpr Seconds kThirtyDays = 30 * kDaySeconds;

}  // namespace

ReplaySummary Deck::replay(Disk& disk, const char* history_path, Seconds now) {
  ReplaySummary summary;
  const Day today = days_.day_of(now);
  long long future = 0;
  const HistoryScan scan = scan_history(disk, history_path, [&](const HistoryEntry& entry) {
    // An answer dated after now (a clock set wrong) would put its word off
    // for as long and count against today's new words: it is not believed.
    // Counted once among the skipped lines, whatever its words.
    if (entry.time > now) {
      ++future;
      return true;
    }
    // Both directions share the words, so a line of either direction whose
    // words are found needs no further check.
    DeckWord* word = find(entry.english, entry.chinese);
    if (word == nullptr && !history_words_valid(entry)) return false;
    ++summary.answers_per_day[days_.day_of(entry.time)];
    if (word == nullptr) return true;
    if (entry.direction != direction_) return true;
    if (!word->card.reviewed && days_.day_of(entry.time) >= today) ++summary.new_today;
    if (!entry.typed.empty()) {
      const std::size_t asked = static_cast<std::size_t>(word - words_.data());
      const TypedMatch match = lookup().match(asked, entry.typed);
      if (match.kind == TypedMatch::kOtherWord) summary.confusions.add(asked, match.word);
    }
    if (entry.time > now - kThirtyDays) {
      ++summary.reviews_30d;
      if (entry.grade != kAgain) ++summary.remembered_30d;
    }
    answer(*word, entry.grade, entry.time);
    return true;
  });
  summary.status = scan.status;
  summary.skipped = scan.damaged + future;
  return summary;
}
