// The planning of a review session: a pure function of the schedules, so
// that the order asked is tested without a screen or a disk.
#include "review/session_plan.h"

#include <algorithm>
#include <utility>

SessionPlan plan_session(const std::vector<DeckWord>& words, Day today, const ReviewPace& pace,
                         int new_today) {
  std::vector<std::size_t> due;
  std::vector<std::size_t> fresh;
  // Clamped at zero, so a day already past its limit takes no new words: new_limit 20 with
  // new_today 25 gives 0, and new_today 5 leaves room for 15.
  const std::size_t new_room = static_cast<std::size_t>(std::max(0, pace.new_limit - new_today));
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].known) continue;
    if (words[i].card.reviewed) {
      if (words[i].card.due_day <= today) due.push_back(i);
    } else if (fresh.size() < new_room) {
      fresh.push_back(i);
    }
  }
  // The stable sort keeps list order among words with the same due_day and last_review.
  std::stable_sort(due.begin(), due.end(), [&words](std::size_t a, std::size_t b) {
    const Card& x = words[a].card;
    const Card& y = words[b].card;
    return x.due_day != y.due_day ? x.due_day < y.due_day : x.last_review < y.last_review;
  });
  SessionPlan plan;
  // Counted before the cut, so 250 due words with max_due 200 give due_total 250 and due 200.
  plan.due_total = static_cast<int>(due.size());
  if (due.size() > static_cast<std::size_t>(pace.max_due)) {
    due.resize(static_cast<std::size_t>(pace.max_due));
  }
  plan.due = static_cast<int>(due.size());
  plan.fresh = static_cast<int>(fresh.size());
  plan.words = std::move(due);
  plan.words.insert(plan.words.end(), fresh.begin(), fresh.end());
  return plan;
}

SessionPlan plan_mistakes(const std::vector<std::size_t>& mistakes) {
  SessionPlan plan;
  plan.kind = SessionPlan::Kind::kMistakes;
  plan.words = mistakes;
  // Every notebook word counts as due, and fresh stays 0.
  plan.due_total = plan.due = static_cast<int>(mistakes.size());
  return plan;
}

Outlook outlook_of(const std::vector<DeckWord>& words, Day today) {
  Outlook outlook;
  for (const DeckWord& word : words) {
    if (!word.card.reviewed || word.known) continue;
    if (word.card.due_day <= today) ++outlook.due_now;
    // Words already due are included, so next can be today or earlier.
    if (!outlook.next || word.card.due_day < *outlook.next) outlook.next = word.card.due_day;
  }
  return outlook;
}
