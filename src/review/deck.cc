// Building the words' schedules from the word table and word.history.
#include "review/deck.h"

#include "text/encoding.h"
#include "word_store/word_table.h"

namespace {

constexpr Seconds kThirtyDays = 30 * kDaySeconds;

// FNV-1a over both texts, with a tab between them as in the history.
std::uint64_t hash_of(std::string_view english, std::string_view chinese) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  };
  mix(english);
  mix("\t");
  mix(chinese);
  return hash;
}

}  // namespace

Deck::Deck(Direction direction, double desired_retention)
    : direction_(direction), scheduler_(desired_retention) {
  // At most half full, so probes stay short.
  std::size_t size = 16;
  while (size < 2 * static_cast<std::size_t>(k)) size *= 2;
  slots_.assign(size, Slot{0, 0});
  words_.reserve(static_cast<std::size_t>(k));
  for (int slot = 1; slot <= k; ++slot) {
    if (wlist[slot].chinese.empty()) {
      without_meaning_.push_back(slot);
      continue;
    }
    auto english = list_text_to_utf8(wlist[slot].english);
    auto chinese = list_text_to_utf8(wlist[slot].chinese);
    if (!english || !chinese || find(*english, *chinese) != nullptr) continue;
    const std::uint64_t hash = hash_of(*english, *chinese);
    std::size_t at = hash & (slots_.size() - 1);
    while (slots_[at].word != 0) at = (at + 1) & (slots_.size() - 1);
    words_.push_back(DeckWord{slot, std::move(*english), std::move(*chinese), Card(), 0});
    slots_[at] =
        Slot{static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(words_.size())};
  }
}

DeckWord* Deck::find(std::string_view english, std::string_view chinese) {
  const std::uint64_t hash = hash_of(english, chinese);
  const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
  for (std::size_t at = hash & (slots_.size() - 1); slots_[at].word != 0;
       at = (at + 1) & (slots_.size() - 1)) {
    if (slots_[at].tag != tag) continue;
    DeckWord& word = words_[slots_[at].word - 1];
    if (word.english == english && word.chinese == chinese) return &word;
  }
  return nullptr;
}

ReplaySummary Deck::replay(const char* history_path, Seconds now) {
  ReplaySummary summary;
  const Seconds today = start_of_utc_day(now);
  long long future = 0;
  const HistoryScan scan = scan_history(history_path, [&](const HistoryEntry& entry) {
    // An answer dated after now (a clock set wrong) would put its word off
    // for as long and count against today's new words: it is not believed.
    if (entry.time > now) {
      ++future;
      return;
    }
    if (entry.direction != direction_) return;
    DeckWord* word = find(entry.english, entry.chinese);
    if (word == nullptr) return;
    if (!word->card.reviewed && entry.time >= today) ++summary.new_today;
    if (entry.time > now - kThirtyDays) {
      ++summary.reviews_30d;
      if (entry.grade != kAgain) ++summary.remembered_30d;
    }
    answer(*word, entry.grade, entry.time);
  });
  summary.status = scan.status;
  summary.skipped = scan.damaged + future;
  return summary;
}

void Deck::answer(DeckWord& word, Grade grade, Seconds now) {
  if (grade == kAgain) ++word.again;
  word.card = scheduler_.answer(word.card, grade, now);
}
