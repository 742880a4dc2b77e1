// The FSRS-6 scheduler: how well a word is remembered after each answer, and
// when to ask it next. Matches ts-fsrs's short-term scheduler (answers on one
// day change stability by FSRS-6's short-term formula) with the default
// weights, no learning steps and no fuzz (tools/fsrs-fixture/ has the
// reference numbers); one change: a word answered Again and then recalled on
// the same day is due the next day, never later.
#pragma once

#include "review/clock.h"
#include "review/learner_day.h"

enum Grade { kAgain = 1, kHard = 2, kGood = 3, kEasy = 4 };

// One direction of one word.
struct Card {
  bool reviewed = false;
  double stability = 0;   // days until recall falls to 90%
  double difficulty = 0;  // 1 (easiest) to 10
  Seconds last_review = 0;
  Day last_day = 0;                 // the learner's day of the last answer
  Day due_day = 0;                  // asked again from this day's start
  int interval_days = 0;            // the interval the last answer set
  bool failed_on_last_day = false;  // graded Again on the day of the last answer
};

class Scheduler {
 public:
  // desired_retention: the chance of recall the next review is timed for, in (0, 1).
  explicit Scheduler(double desired_retention);

  // The card after an answer at now, on the learner's day today. Days elapsed
  // are learner's days since the last answer; an answer on an earlier day
  // than it counts as the same day.
  Card answer(const Card& card, Grade grade, Seconds now, Day today) const;

 private:
  // Whole days until recall is expected to fall to the desired retention.
  int interval(double stability) const;

  double interval_modifier_;
};
