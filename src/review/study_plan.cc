// Simulating the learner's words forward, day by day, for the plan.
#include "review/study_plan.h"

#include <algorithm>
#include <cstdint>

namespace {

// Runs averaged for a plan shown; the search for a date takes fewer.
constexpr int kPlanRuns = 8;
constexpr int kSearchRuns = 2;

// A small fast generator (splitmix64): the plan must not vary between runs
// of the program, so every run's seed is fixed.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  double unit() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
  }
  Grade grade(const GradeShares& shares) {
    double left = unit();
    for (int g = 0; g < 3; ++g) {
      left -= shares[static_cast<std::size_t>(g)];
      if (left < 0) return static_cast<Grade>(g + 1);
    }
    return kEasy;
  }

 private:
  std::uint64_t state_;
};

struct DayCounts {
  double fresh = 0;
  double reviews = 0;
  double answers = 0;
  double waiting = 0;  // due words left for a later day by the session's maximum
};

// The days from today to the day before until, each one averaged over runs.
std::vector<DayCounts> simulate(const PlanLearner& learner, Day today, Day until, int new_per_day,
                                Day learn_until, int runs) {
  const std::size_t horizon = static_cast<std::size_t>(std::max<Day>(0, until - today));
  std::vector<DayCounts> days(horizon);
  const Scheduler scheduler(learner.retention);
  for (int run = 0; run < runs; ++run) {
    Draw draw(0x5eed + static_cast<std::uint64_t>(run));
    std::vector<Card> cards = learner.learned;
    std::vector<std::vector<std::uint32_t>> due(horizon);
    const auto schedule = [&](std::uint32_t index, std::size_t after) {
      const Day offset = std::max<Day>(cards[index].due_day - today, static_cast<Day>(after));
      if (offset < static_cast<Day>(horizon))
        due[static_cast<std::size_t>(offset)].push_back(index);
    };
    for (std::uint32_t i = 0; i < cards.size(); ++i) schedule(i, 0);
    // Answered at noon of the learner's day, a missed word again a minute on.
    const auto answer = [&](std::uint32_t index, Grade grade, Day day, DayCounts& counts) {
      const Seconds noon = day * kDaySeconds + kDaySeconds / 2;
      cards[index] = scheduler.answer(cards[index], grade, noon, day);
      counts.answers += 1;
      if (grade == kAgain) {
        cards[index] = scheduler.answer(cards[index], kGood, noon + 60, day);
        counts.answers += 1;
      }
    };
    int left = learner.unlearned;
    for (std::size_t i = 0; i < horizon; ++i) {
      const Day day = today + static_cast<Day>(i);
      DayCounts counts;
      const std::size_t taken = std::min(due[i].size(), static_cast<std::size_t>(learner.max_due));
      for (std::size_t n = 0; n < due[i].size(); ++n) {
        const std::uint32_t index = due[i][n];
        if (n >= taken) {
          if (i + 1 < horizon) due[i + 1].push_back(index);
          counts.waiting += 1;
          continue;
        }
        counts.reviews += 1;
        answer(index, draw.grade(learner.review), day, counts);
        schedule(index, i + 1);
      }
      std::vector<std::uint32_t>().swap(due[i]);
      const int fresh = day < learn_until ? std::min(new_per_day, left) : 0;
      left -= fresh;
      for (int n = 0; n < fresh; ++n) {
        cards.push_back(Card());
        const std::uint32_t index = static_cast<std::uint32_t>(cards.size() - 1);
        counts.fresh += 1;
        answer(index, draw.grade(learner.first), day, counts);
        schedule(index, i + 1);
      }
      days[i].fresh += counts.fresh / runs;
      days[i].reviews += counts.reviews / runs;
      days[i].answers += counts.answers / runs;
      days[i].waiting += counts.waiting / runs;
    }
  }
  return days;
}

StudyPlan plan_with_runs(const PlanLearner& learner, Day today, Day until, int review_days,
                         int runs) {
  StudyPlan plan;
  const Day learn_until = until - review_days;
  const Day learning_days = learn_until - today;
  if (learning_days <= 0) {
    plan.new_per_day = learner.unlearned;
    return plan;
  }
  plan.new_per_day = static_cast<int>((learner.unlearned + learning_days - 1) / learning_days);
  const std::vector<DayCounts> days =
      simulate(learner, today, until, plan.new_per_day, learn_until, runs);
  plan.keepable = true;
  for (std::size_t first = 0; first < days.size(); first += 7) {
    const std::size_t end = std::min(days.size(), first + 7);
    PlanWeek week{today + static_cast<Day>(first), static_cast<int>(end - first), 0, 0, 0, 0};
    for (std::size_t i = first; i < end; ++i) {
      week.new_per_day += days[i].fresh / week.days;
      week.reviews_per_day += days[i].reviews / week.days;
      week.answers_per_day += days[i].answers / week.days;
    }
    week.minutes_per_day = week.answers_per_day * learner.seconds_per_answer / 60;
    if (week.new_per_day + week.reviews_per_day > kMostAnswersADay) plan.keepable = false;
    plan.weeks.push_back(week);
  }
  // Reviews held back by the session's maximum keep the forecast within it;
  // words still waiting on the last day are words not reviewed by the date.
  plan.reviews_left = !days.empty() && days.back().waiting >= 1;
  if (plan.reviews_left) plan.keepable = false;
  return plan;
}

}  // namespace

StudyPlan plan_until(const PlanLearner& learner, Day today, Day until, int review_days) {
  return plan_with_runs(learner, today, until, review_days, kPlanRuns);
}

std::optional<Day> earliest_keepable(const PlanLearner& learner, Day today, int review_days) {
  const auto keepable = [&](Day until) {
    return plan_with_runs(learner, today, until, review_days, kSearchRuns).keepable;
  };
  // A later date only spreads the same words thinner; doubling, then halving,
  // among the days after the review days and within kLongestPlan.
  const Day reach = kLongestPlan - review_days;
  if (reach < 1) return std::nullopt;
  Day step = 1;
  while (step < reach && !keepable(today + review_days + step)) step *= 2;
  if (!keepable(today + review_days + std::min(step, reach))) return std::nullopt;
  Day low = step / 2;  // not keepable (or none tried)
  Day high = std::min(step, reach);
  while (high - low > 1) {
    const Day middle = (low + high) / 2;
    (keepable(today + review_days + middle) ? high : low) = middle;
  }
  return today + review_days + high;
}
