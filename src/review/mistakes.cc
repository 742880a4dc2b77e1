// Gathering the mistakes notebook from word.history.
#include "review/mistakes.h"

#include <algorithm>

#include "review/word_lookup.h"
#include "text/phrase_text.h"

std::vector<Mistake> find_mistakes(Disk& disk, Deck& deck, Seconds now, int days) {
  LearnerDays& learner_days = deck.days();
  // With days = 14 and today's day D, first is D - 13, so the window covers the 14 days D - 13 to
  // D, from the start of D - 13 up to now.
  const Day first = learner_days.day_of(now) - days + 1;
  const Seconds from = learner_days.start_of(first);
  std::vector<Mistake> mistakes;
  // Where each word's entry is in mistakes, plus one.
  std::vector<std::size_t> place(deck.words().size(), 0);
  scan_history(disk, kHistoryName, [&](const HistoryEntry& entry) {
    DeckWord* word = deck.find(entry.english, entry.chinese);
    if (word == nullptr) return false;
    // Answers other than Again, answers outside [from, now] and answers for words now marked known
    // add nothing.
    if (entry.grade != kAgain || entry.time < from || entry.time > now || word->known) return true;
    // find returns a pointer into deck.words(), so subtracting its start gives the index that
    // place is keyed by.
    const std::size_t index = static_cast<std::size_t>(word - deck.words().data());
    if (place[index] == 0) {
      mistakes.push_back({index, 0, 0, "", -1});
      place[index] = mistakes.size();
    }
    Mistake& mistake = mistakes[place[index] - 1];
    ++mistake.misses;
    mistake.last = entry.time;
    mistake.typed = std::string(entry.typed);
    // Each later miss overwrites typed and confused, and confused is reset first so that a
    // confusion from an earlier miss does not outlive it.
    mistake.confused = -1;
    if (!entry.typed.empty()) {
      const TypedMatch match = deck.lookup().match(index, phrase_stored(entry.typed));
      if (match.kind == TypedMatch::kOtherWord || match.kind == TypedMatch::kSameMeaning) {
        mistake.confused = static_cast<long long>(match.word);
      }
    }
    return true;
  });
  // stable_sort keeps misses with equal times in the order they were first met.
  std::stable_sort(mistakes.begin(), mistakes.end(),
                   [](const Mistake& a, const Mistake& b) { return a.last > b.last; });
  return mistakes;
}
