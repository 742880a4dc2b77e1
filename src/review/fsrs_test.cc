// The scheduler against ts-fsrs: every answer of the histories in
// fsrs_fixture.tsv (made by tools/fsrs-fixture/make_fixture.mjs) must give the
// same stability, difficulty and interval, but for the one place Quillbee
// departs from it: a word graded Again and then recalled on the same learner's
// day is due the next day.
#include "review/fsrs.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

struct FixtureAnswer {
  std::string history;
  std::string zone;
  double retention;
  std::string time;
  std::string day;  // the learner's day, its local date
  int grade;
  double stability;
  double difficulty;
  int interval_days;
};

std::vector<FixtureAnswer> read_fixture() {
  std::ifstream file(QUILLBEE_SOURCE_DIR "/src/review/fsrs_fixture.tsv");
  std::vector<FixtureAnswer> answers;
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    FixtureAnswer answer;
    fields >> answer.history >> answer.zone >> answer.retention >> answer.time >> answer.day >>
        answer.grade >> answer.stability >> answer.difficulty >> answer.interval_days;
    if (!fields) ADD_FAILURE() << "unreadable fixture line: " << line;
    answers.push_back(answer);
  }
  return answers;
}

TEST(FsrsTest, MatchesTheReferenceImplementation) {
  const std::vector<FixtureAnswer> answers = read_fixture();
  ASSERT_GT(answers.size(), 500u);
  Card card;
  std::string history;
  std::string failed_on;  // the day of this history's last Again
  int capped = 0;
  for (const FixtureAnswer& expected : answers) {
    const std::string name = expected.history + " " + expected.zone;
    if (name != history) {
      card = Card();
      history = name;
      failed_on.clear();
    }
    const bool recalled_after_failing = expected.grade > kAgain && failed_on == expected.day;
    if (expected.grade == kAgain) failed_on = expected.day;
    const auto now = parse_utc_time(expected.time);
    const auto midnight = parse_utc_time(expected.day + "T00:00:00Z");
    ASSERT_TRUE(now && midnight) << expected.time << " " << expected.day;
    const Day today = *midnight / kDaySeconds;
    card =
        Scheduler(expected.retention).answer(card, static_cast<Grade>(expected.grade), *now, today);
    SCOPED_TRACE(history + " " + expected.time);
    EXPECT_NEAR(card.stability, expected.stability, 1e-4);
    EXPECT_NEAR(card.difficulty, expected.difficulty, 1e-4);
    const int interval = recalled_after_failing ? 1 : expected.interval_days;
    if (interval != expected.interval_days) ++capped;
    EXPECT_EQ(card.interval_days, interval);
    EXPECT_EQ(card.due_day, today + interval);
    EXPECT_EQ(card.last_review, *now);
  }
  // The fixture has words the reference gives more than a day after such a recall.
  EXPECT_GT(capped, 10);
}

// benefit failed and then typed right, campus failed and left, apple known at
// once, all on one day: benefit is due no later than either.
TEST(FsrsTest, FailedThenRecalledTodayIsDueTomorrow) {
  const Scheduler scheduler(0.9);
  const Seconds morning = 20 * kDaySeconds + 9 * 3600;
  for (const Grade recalled : {kHard, kGood, kEasy}) {
    const Card failed = scheduler.answer(Card(), kAgain, morning, 20);
    const Card benefit = scheduler.answer(failed, recalled, morning + 600, 20);
    const Card campus = failed;
    const Card apple = scheduler.answer(Card(), kGood, morning, 20);
    EXPECT_EQ(benefit.due_day, 21) << recalled;
    EXPECT_LE(benefit.due_day, campus.due_day);
    EXPECT_LE(benefit.due_day, apple.due_day);
    // Failed again later that day, and recalled again: still tomorrow.
    const Card twice = scheduler.answer(scheduler.answer(benefit, kAgain, morning + 900, 20), kEasy,
                                        morning + 1200, 20);
    EXPECT_EQ(twice.due_day, 21);
    // Recalled on the next day, it is scheduled as usual again.
    const Card next_day = scheduler.answer(benefit, kGood, morning + kDaySeconds, 21);
    EXPECT_GT(next_day.due_day, 22);
  }
}

// A word reviewed for the first time since a failure on an earlier day takes
// the reference's interval, failure or not.
TEST(FsrsTest, AFailureOnAnEarlierDayDoesNotCapTheInterval) {
  const Scheduler scheduler(0.9);
  const Card failed = scheduler.answer(Card(), kAgain, 5 * kDaySeconds, 5);
  const Card later = scheduler.answer(failed, kEasy, 9 * kDaySeconds, 9);
  EXPECT_FALSE(later.failed_on_last_day);
  EXPECT_GT(later.interval_days, 1);
}

TEST(FsrsTest, AnAnswerOnADayBeforeTheLastCountsAsTheSameDay) {
  const Scheduler scheduler(0.9);
  const Card first = scheduler.answer(Card(), kGood, 10 * kDaySeconds, 10);
  const Card same_day = scheduler.answer(first, kGood, 10 * kDaySeconds + 60, 10);
  const Card earlier = scheduler.answer(first, kGood, 3 * kDaySeconds, 3);
  EXPECT_EQ(earlier.stability, same_day.stability);
  EXPECT_EQ(earlier.difficulty, same_day.difficulty);
  EXPECT_EQ(earlier.interval_days, same_day.interval_days);
}

}  // namespace
