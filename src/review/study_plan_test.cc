// The plan's forecast against a learner simulated apart from it: the same
// words, pace and grade frequencies, answered day by day with another random
// source; the expected reviews a day must come within 15% of what that
// learner does.
#include "review/study_plan.h"

#include <random>

#include "gtest/gtest.h"

namespace {

constexpr Day kToday = 20499;

PlanLearner learner_with_history() {
  PlanLearner learner;
  learner.retention = 0.9;
  learner.first = {0.3, 0.1, 0.5, 0.1};
  learner.review = {0.15, 0.1, 0.65, 0.1};
  learner.seconds_per_answer = 6;
  const Scheduler scheduler(learner.retention);
  // 600 words first answered over the last 60 days, some answered again.
  for (int i = 0; i < 600; ++i) {
    const Day first = kToday - 60 + i % 60;
    Card card = scheduler.answer(Card(), i % 4 == 0 ? kAgain : kGood, first * kDaySeconds, first);
    if (i % 3 == 0 && card.due_day < kToday) {
      card = scheduler.answer(card, kGood, card.due_day * kDaySeconds, card.due_day);
    }
    learner.learned.push_back(card);
  }
  learner.unlearned = 1500;
  return learner;
}

// Reviews on each day from today, as a learner answering by the shares does.
std::vector<double> simulated_reviews(const PlanLearner& learner, Day until, int new_per_day,
                                      Day learn_until, int seeds) {
  const Scheduler scheduler(learner.retention);
  std::vector<double> reviews(static_cast<std::size_t>(until - kToday), 0);
  for (int seed = 0; seed < seeds; ++seed) {
    std::mt19937 random(1000 + seed);
    std::discrete_distribution<int> first(learner.first.begin(), learner.first.end());
    std::discrete_distribution<int> review(learner.review.begin(), learner.review.end());
    std::vector<Card> cards = learner.learned;
    int left = learner.unlearned;
    const auto answer = [&](Card& card, Grade grade, Day day) {
      card = scheduler.answer(card, grade, day * kDaySeconds + 3600, day);
      if (grade == kAgain) card = scheduler.answer(card, kGood, day * kDaySeconds + 3700, day);
    };
    for (Day day = kToday; day < until; ++day) {
      for (Card& card : cards) {
        if (card.due_day > day || (card.last_day == day)) continue;
        reviews[static_cast<std::size_t>(day - kToday)] += 1.0 / seeds;
        answer(card, static_cast<Grade>(review(random) + 1), day);
      }
      for (int n = 0; day < learn_until && n < new_per_day && left > 0; ++n, --left) {
        Card card;
        answer(card, static_cast<Grade>(first(random) + 1), day);
        cards.push_back(card);
      }
    }
  }
  return reviews;
}

TEST(StudyPlanTest, ForecastMatchesASimulatedLearner) {
  const PlanLearner learner = learner_with_history();
  const Day until = kToday + 120;
  const StudyPlan plan = plan_until(learner, kToday, until, 14);
  EXPECT_TRUE(plan.keepable);
  EXPECT_EQ(plan.new_per_day, (1500 + 105) / 106);
  const std::vector<double> reviews =
      simulated_reviews(learner, until, plan.new_per_day, until - 14, 20);
  ASSERT_EQ(plan.weeks.size(), 18u);  // 120 days: 17 weeks and one
  for (std::size_t w = 0; w < plan.weeks.size(); ++w) {
    const PlanWeek& week = plan.weeks[w];
    double simulated = 0;
    for (int d = 0; d < week.days; ++d) simulated += reviews[w * 7 + static_cast<std::size_t>(d)];
    simulated /= week.days;
    EXPECT_NEAR(week.reviews_per_day, simulated, 0.15 * simulated) << "week " << w + 1;
    // Every answer counted, the missed words asked again among them.
    EXPECT_GE(week.answers_per_day, week.reviews_per_day + week.new_per_day);
    EXPECT_DOUBLE_EQ(week.minutes_per_day, week.answers_per_day * 6 / 60);
  }
  // New words stop for the last 14 days.
  EXPECT_EQ(plan.weeks.back().new_per_day, 0);
  EXPECT_GT(plan.weeks.front().new_per_day, 0);
}

TEST(StudyPlanTest, ADateTooNearIsNotKeepableAndTheEarliestIs) {
  const PlanLearner learner = learner_with_history();
  EXPECT_FALSE(plan_until(learner, kToday, kToday + 10, 14).keepable);  // no day to learn
  EXPECT_FALSE(plan_until(learner, kToday, kToday + 20, 14).keepable);  // 250 new a day
  const std::optional<Day> earliest = earliest_keepable(learner, kToday, 14);
  ASSERT_TRUE(earliest.has_value());
  EXPECT_TRUE(plan_until(learner, kToday, *earliest, 14).keepable);
  EXPECT_GT(*earliest, kToday + 20);
}

TEST(StudyPlanTest, TheSamePlanEveryTime) {
  const PlanLearner learner = learner_with_history();
  const StudyPlan a = plan_until(learner, kToday, kToday + 60, 7);
  const StudyPlan b = plan_until(learner, kToday, kToday + 60, 7);
  ASSERT_EQ(a.weeks.size(), b.weeks.size());
  for (std::size_t w = 0; w < a.weeks.size(); ++w) {
    EXPECT_EQ(a.weeks[w].reviews_per_day, b.weeks[w].reviews_per_day);
  }
}

}  // namespace

namespace {

TEST(StudyPlanTest, ABacklogWaitsForTheNextDays) {
  PlanLearner learner;
  const Scheduler scheduler(learner.retention);
  // 2000 words all due long ago, none to learn: 200 a day, 10 days, clear them.
  for (int i = 0; i < 2000; ++i) {
    learner.learned.push_back(
        scheduler.answer(Card(), kGood, (kToday - 100) * kDaySeconds, kToday - 100));
  }
  const StudyPlan plan = plan_until(learner, kToday, kToday + 28, 0);
  EXPECT_TRUE(plan.keepable);
  EXPECT_EQ(plan.new_per_day, 0);
  EXPECT_DOUBLE_EQ(plan.weeks[0].reviews_per_day, 200);
  EXPECT_LE(plan.weeks[1].reviews_per_day, 200);
  EXPECT_GT(plan.weeks[1].reviews_per_day, 3 * 200 / 7);
  EXPECT_LT(plan.weeks[3].reviews_per_day, 100);
}

TEST(StudyPlanTest, ABacklogNotClearedByTheDateIsNotKeepable) {
  PlanLearner learner;
  const Scheduler scheduler(learner.retention);
  // 2000 words all due long ago: 5 days of 200 leave half of them waiting.
  for (int i = 0; i < 2000; ++i) {
    learner.learned.push_back(
        scheduler.answer(Card(), kGood, (kToday - 100) * kDaySeconds, kToday - 100));
  }
  const StudyPlan plan = plan_until(learner, kToday, kToday + 5, 0);
  EXPECT_FALSE(plan.keepable);
  EXPECT_TRUE(plan.reviews_left);
  const std::optional<Day> earliest = earliest_keepable(learner, kToday, 0);
  ASSERT_TRUE(earliest.has_value());
  EXPECT_GE(*earliest, kToday + 10);
  EXPECT_FALSE(plan_until(learner, kToday, *earliest, 0).reviews_left);
}

}  // namespace
