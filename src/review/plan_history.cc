// Reading the plan's learner from the history.
#include "review/plan_history.h"

#include <array>

namespace {

// The shares the counts give; the defaults when there are none.
GradeShares shares_of(const std::array<long long, 4>& counts, long long total,
                      const GradeShares& defaults) {
  // Counts {2, 3, 5, 0} with total 10 give shares {0.2, 0.3, 0.5, 0.0}.
  if (total == 0) return defaults;
  GradeShares shares{};
  for (std::size_t g = 0; g < shares.size(); ++g) {
    shares[g] = static_cast<double>(counts[g]) / static_cast<double>(total);
  }
  return shares;
}

}  // namespace

PlanLearner plan_learner(Disk& disk, Deck& deck, double retention) {
  PlanLearner learner;
  learner.retention = retention;
  for (const DeckWord& word : deck.words()) {
    // Known words are left out of the plan. Reviewed cards are simulated as they stand, and the
    // rest count as words still to learn.
    if (word.known) continue;
    if (word.card.reviewed) {
      learner.learned.push_back(word.card);
    } else {
      ++learner.unlearned;
    }
  }
  std::vector<bool> answered(deck.words().size(), false);
  std::array<long long, 4> first{};
  std::array<long long, 4> review{};
  long long answers = 0;
  // Gaps of 1 to kLongestAnswer seconds, counted by length, for the median.
  std::array<long long, kLongestAnswer + 1> gaps{};
  long long gap_count = 0;
  // previous starts at 0, so the first entry's gap is its whole time and falls outside 1 to
  // kLongestAnswer.
  Seconds previous = 0;
  scan_history(disk, kHistoryName, [&](const HistoryEntry& entry) {
    DeckWord* word = deck.find(entry.english, entry.chinese);
    if (word == nullptr) return false;
    // Entries in other directions return before previous is updated, so gaps are measured only
    // between answers in this direction.
    if (entry.direction != deck.direction()) return true;
    const Seconds gap = entry.time - previous;
    previous = entry.time;
    if (gap > 0 && gap <= kLongestAnswer) {
      ++gaps[static_cast<std::size_t>(gap)];
      ++gap_count;
    }
    const std::size_t index = static_cast<std::size_t>(word - deck.words().data());
    // A word's first answer in this direction counts toward first, and every later one toward
    // review. Grades 1 to 4 land in slots 0 to 3.
    auto& counts = answered[index] ? review : first;
    answered[index] = true;
    ++counts[static_cast<std::size_t>(entry.grade - 1)];
    ++answers;
    return true;
  });
  // Until the history holds enough answers, the defaults stand in for both.
  if (answers >= kAnswersForOwnShares) {
    long long total_first = 0;
    for (const long long count : first) total_first += count;
    learner.first = shares_of(first, total_first, kDefaultFirstShares);
    // When there are enough answers but none of them is a review, the review total is 0 and the
    // review defaults stay.
    learner.review = shares_of(review, answers - total_first, kDefaultReviewShares);
    learner.own_shares = true;
  }
  if (gap_count > 0) {
    long long seen = 0;
    // The median is the shortest length whose running count reaches half of the gaps. Gaps 3, 5, 8
    // and 9 reach a count of 2 at 5, so the result is 5 seconds. With no gaps, the learner's
    // default stays.
    for (std::size_t seconds = 1; seconds < gaps.size(); ++seconds) {
      seen += gaps[seconds];
      if (2 * seen >= gap_count) {
        learner.seconds_per_answer = static_cast<double>(seconds);
        break;
      }
    }
  }
  return learner;
}
