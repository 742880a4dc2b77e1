// Counting the stats from the replayed schedules.
#include "review/stats_figures.h"

#include <algorithm>

namespace {

// Caps on how many forgotten words and how many confused pairs are kept for showing.
constexpr std::size_t kHardestShown = 10;
constexpr std::size_t kConfusedShown = 10;

}  // namespace

// Known words are counted and skipped first, so they never count as new, due or forgotten. Words
// due tomorrow through today + 7 go into a bucket at due_day - today - 1, so today + 1 goes to [0]
// and today + 7 to [6]; later ones are not counted.
StatsFigures compute_stats(Deck& deck, const ReplaySummary& replay, Seconds now) {
  StatsFigures figures;
  const Day today = deck.days().day_of(now);
  std::vector<const DeckWord*> forgotten;
  for (const DeckWord& word : deck.words()) {
    ++figures.words;
    if (word.known) {
      ++figures.known;
      continue;
    }
    // This is gathered before the reviewed check, so any word not marked known with an Again
    // counts.
    if (word.again > 0) forgotten.push_back(&word);
    if (!word.card.reviewed) {
      ++figures.fresh;
    } else if (word.card.due_day <= today) {
      ++figures.due_now;
    } else if (word.card.due_day <= today + 7) {
      ++figures.due_next_7_days[static_cast<std::size_t>(word.card.due_day - today - 1)];
    }
  }
  figures.streaks = streaks_of(replay.answers_per_day, today);
  figures.answers_per_day = replay.answers_per_day;
  figures.reviews_30d = replay.reviews_30d;
  // The share is set only when there were first answers, so it never divides by zero; 45
  // remembered of 50 gives 0.9.
  if (replay.first_answers_30d > 0) {
    figures.retention_30d =
        static_cast<double>(replay.remembered_30d) / static_cast<double>(replay.first_answers_30d);
  }
  // Ties keep the list's order.
  std::stable_sort(forgotten.begin(), forgotten.end(),
                   [](const DeckWord* a, const DeckWord* b) { return a->again > b->again; });
  // The sort runs before this cut, so the words kept are the ten most often forgotten.
  if (forgotten.size() > kHardestShown) forgotten.resize(kHardestShown);
  for (const DeckWord* word : forgotten) {
    figures.hardest.push_back(
        {word->slot, std::string(word->english), std::string(word->chinese), word->again});
  }
  for (const ConfusedPair& pair : replay.confusions.most_often(kConfusedShown)) {
    // The pair's indices are positions in deck.words(), and each is turned into its word-table
    // slot.
    const DeckWord& asked = deck.words()[pair.asked];
    const DeckWord& typed = deck.words()[pair.typed];
    figures.confused.push_back({asked.slot, typed.slot, std::string(asked.english),
                                std::string(typed.english), pair.count});
  }
  return figures;
}
