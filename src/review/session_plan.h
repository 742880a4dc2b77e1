// Which words a review session asks and in what order, worked out from the
// deck alone before anything is asked, and what is left when it ends.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "review/deck.h"

// How a session paces itself: the settings given or kept, or the defaults.
struct ReviewPace {
  int new_limit;  // new words a learner's day
  int max_due;    // due words a session, the most overdue first
};

struct SessionPlan {
  enum class Kind {
    kScheduled,  // the due words, then new ones
    kMistakes,   // the mistakes notebook's words
  };
  Kind kind = Kind::kScheduled;
  // Indices in the deck's words, in the order they are first asked: the due
  // (or the notebook's) words, then the new ones.
  std::vector<std::size_t> words;
  int due_total = 0;  // due today, asked this session or not
  int due = 0;        // of them asked this session (the notebook's words)
  int fresh = 0;      // new words asked, after the due ones
};

// Due words come first, most overdue first (of one day, the one answered
// longest ago first), at most pace.max_due of them; then new words in list
// order, as many as pace.new_limit leaves after the new_today already begun
// today. Words marked known are never asked.
SessionPlan plan_session(const std::vector<DeckWord>& words, Day today, const ReviewPace& pace,
                         int new_today);
// The notebook's words (indices in the deck), in its order.
SessionPlan plan_mistakes(const std::vector<std::size_t>& mistakes);

// What a session leaves for later, told as it ends.
struct Outlook {
  int due_now = 0;          // words due today still
  std::optional<Day> next;  // the earliest due day; none before any answer
};
// Over the words answered ever and not marked known.
Outlook outlook_of(const std::vector<DeckWord>& words, Day today);
