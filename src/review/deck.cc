// Building the words' schedules from the word table and word.history.
#include "review/deck.h"

#include "text/encoding.h"
#include "word_store/word_table.h"

namespace {

constexpr Seconds kThirtyDays = 30 * kDaySeconds;

void make_key(std::string& key, std::string_view english, std::string_view chinese) {
  key.assign(english);
  key += '\t';
  key += chinese;
}

}  // namespace

Deck::Deck(Direction direction, double desired_retention)
    : direction_(direction), scheduler_(desired_retention) {
  words_.reserve(static_cast<std::size_t>(k));
  index_.reserve(static_cast<std::size_t>(k));
  for (int slot = 1; slot <= k; ++slot) {
    auto english = list_text_to_utf8(wlist[slot].english);
    auto chinese = list_text_to_utf8(wlist[slot].chinese);
    if (!english || !chinese) continue;
    std::string key;
    make_key(key, *english, *chinese);
    if (!index_.emplace(std::move(key), words_.size()).second) continue;
    words_.push_back(DeckWord{slot, std::move(*english), std::move(*chinese), Card(), 0});
  }
}

DeckWord* Deck::find(std::string_view english, std::string_view chinese) {
  make_key(lookup_, english, chinese);
  const auto found = index_.find(lookup_);
  return found == index_.end() ? nullptr : &words_[found->second];
}

ReplaySummary Deck::replay(const char* history_path, Seconds now) {
  ReplaySummary summary;
  const Seconds today = start_of_utc_day(now);
  const HistoryScan scan = scan_history(history_path, [&](const HistoryEntry& entry) {
    if (entry.direction != direction_) return;
    DeckWord* word = find(entry.english, entry.chinese);
    if (word == nullptr) return;
    if (!word->card.reviewed && entry.time >= today) ++summary.new_today;
    if (entry.time > now - kThirtyDays && entry.time <= now) {
      ++summary.reviews_30d;
      if (entry.grade != kAgain) ++summary.remembered_30d;
    }
    answer(*word, entry.grade, entry.time);
  });
  summary.status = scan.status;
  summary.damaged = scan.damaged;
  return summary;
}

void Deck::answer(DeckWord& word, Grade grade, Seconds now) {
  if (grade == kAgain) ++word.again;
  word.card = scheduler_.answer(word.card, grade, now);
}
