// The plan to a date (`quillbee plan`): how many new words a day finish the
// words not yet learned by then, and what that pace costs week by week, found
// by simulating the learner's words forward with FSRS-6: each due word
// answered with the learner's own grade frequencies, a word missed asked
// again the same day, as review does.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "review/fsrs.h"
#include "review/learner_day.h"

// How often each grade is given, Again to Easy, summing to 1.
using GradeShares = std::array<double, 4>;

// Until the history holds this many answers, the defaults below stand in.
inline constexpr long long kAnswersForOwnShares = 100;
inline constexpr GradeShares kDefaultFirstShares = {0.25, 0.10, 0.55, 0.10};
inline constexpr GradeShares kDefaultReviewShares = {0.10, 0.05, 0.75, 0.10};
inline constexpr double kDefaultSecondsPerAnswer = 8;
// More answers a day than this, week after week, is no pace a learner keeps.
inline constexpr int kMostAnswersADay = 300;
// The furthest a plan looks ahead, in days: ten years. A date or review days
// past it would be simulated day by day for nothing.
inline constexpr Day kLongestPlan = 3650;

// The learner as the history shows them.
struct PlanLearner {
  std::vector<Card> learned;  // the schedules of the words answered so far
  int unlearned = 0;          // words never answered (and not marked known)
  double retention = 0.9;
  GradeShares first = kDefaultFirstShares;    // a new word's first answer
  GradeShares review = kDefaultReviewShares;  // a due word's answer
  double seconds_per_answer = kDefaultSecondsPerAnswer;
  bool own_shares = false;  // the shares are the learner's, not the defaults
  // Due words a day at most, as a session's maximum takes them: the rest,
  // a backlog, wait for the next day, the most overdue first.
  int max_due = 200;
};

struct PlanWeek {
  Day first;  // its first day
  int days;   // 7, fewer for the last
  double new_per_day;
  double reviews_per_day;  // due words answered, each once
  double answers_per_day;  // every answer, new words and words asked again too
  double minutes_per_day;
};

struct StudyPlan {
  int new_per_day = 0;
  std::vector<PlanWeek> weeks;  // from today up to the day before the date
  bool keepable = false;        // no week past kMostAnswersADay, and days to learn in
};

// The plan for learning every unlearned word by until, the last review_days
// days before it for review alone. Deterministic: the same learner and days
// give the same plan.
StudyPlan plan_until(const PlanLearner& learner, Day today, Day until, int review_days);
// The first date from today whose plan is keepable; none within ten years.
std::optional<Day> earliest_keepable(const PlanLearner& learner, Day today, int review_days);
