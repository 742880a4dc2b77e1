// Replaying word.history onto a deck: the schedules every answer so far
// leaves, and the counts stats needs (new words today, the last 30 days, the
// words typed for others).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "review/deck.h"
#include "review/word_lookup.h"
#include "word_store/phrase_spaces.h"

namespace {

constexpr Seconds kThirtyDays = 30 * kDaySeconds;

}  // namespace

ReplaySummary Deck::replay(Disk& disk, const char* history_path, Seconds now) {
  ReplaySummary summary;
  const Day today = days_.day_of(now);
  long long future = 0;
  // Answers go onto the schedules in time order; at one time, by word and
  // grade, so that any order of the same lines (a clock set back, two
  // histories joined) gives one schedule. A history in that order already,
  // as written, is replayed as it is read; else its answers are gathered and
  // sorted.
  struct Answer {
    Seconds time;
    std::uint32_t word;
    Grade grade;
    bool operator<(const Answer& other) const {
      if (time != other.time) return time < other.time;
      if (word != other.word) return word < other.word;
      return grade < other.grade;
    }
  };
  const auto apply = [&](const Answer& given) {
    DeckWord& word = words_[given.word];
    if (!word.card.reviewed && days_.day_of(given.time) >= today) ++summary.new_today;
    // Counted here, in the order the schedules take, so that a history read
    // twice (out of order) still counts a word's first answer of a day alone.
    if (given.time > now - kThirtyDays &&
        (!word.card.reviewed || days_.day_of(given.time) > word.card.last_day)) {
      ++summary.first_answers_30d;
      if (given.grade != kAgain) ++summary.remembered_30d;
    }
    answer(word, given.grade, given.time);
  };
  std::optional<Answer> last;
  bool in_order = true;
  std::vector<Answer> gathered;
  const auto visit = [&](const HistoryEntry& entry) {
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
    if (word == nullptr) {
      // A meaning edited since (quillbee edit, dedupe) keeps the word's
      // answers, as long as one word alone has that English.
      const std::optional<std::size_t> only = lookup().only_with_english(entry.english);
      if (only) word = &words_[*only];
    }
    if (word == nullptr && !history_words_valid(entry)) return false;
    ++summary.answers_per_day[days_.day_of(entry.time)];
    if (word == nullptr) return true;
    if (entry.direction != direction_) return true;
    const auto asked = static_cast<std::uint32_t>(word - words_.data());
    if (!entry.typed.empty()) {
      const TypedMatch match = lookup().match(asked, phrase_as_stored(entry.typed));
      if (match.kind == TypedMatch::kOtherWord) summary.confusions.add(asked, match.word);
    }
    if (entry.time > now - kThirtyDays) ++summary.reviews_30d;
    const Answer given{entry.time, asked, entry.grade};
    if (in_order && last && given < *last) in_order = false;
    last = given;
    if (in_order) {
      apply(given);
    } else {
      gathered.push_back(given);
    }
    return true;
  };
  HistoryScan scan = scan_history(disk, history_path, visit);
  if (!in_order) {
    // Read again from the start, every answer gathered, the counts anew.
    for (DeckWord& word : words_) {
      word.card = Card{};
      word.again = 0;
    }
    summary = ReplaySummary{};
    future = 0;
    gathered.clear();
    scan = scan_history(disk, history_path, visit);
    std::sort(gathered.begin(), gathered.end());
    for (const Answer& given : gathered) apply(given);
  }
  summary.status = scan.status;
  summary.skipped = scan.damaged + future;
  return summary;
}
