// The scheduler against ts-fsrs: every answer of the histories in
// fsrs_fixture.tsv (made by tools/fsrs-fixture/make_fixture.mjs) must give the
// same stability, difficulty and interval.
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
  for (const FixtureAnswer& expected : answers) {
    const std::string name = expected.history + " " + expected.zone;
    if (name != history) {
      card = Card();
      history = name;
    }
    const auto now = parse_utc_time(expected.time);
    const auto midnight = parse_utc_time(expected.day + "T00:00:00Z");
    ASSERT_TRUE(now && midnight) << expected.time << " " << expected.day;
    const Day today = *midnight / kDaySeconds;
    card =
        Scheduler(expected.retention).answer(card, static_cast<Grade>(expected.grade), *now, today);
    SCOPED_TRACE(history + " " + expected.time);
    EXPECT_NEAR(card.stability, expected.stability, 1e-4);
    EXPECT_NEAR(card.difficulty, expected.difficulty, 1e-4);
    EXPECT_EQ(card.interval_days, expected.interval_days);
    EXPECT_EQ(card.due_day, today + expected.interval_days);
    EXPECT_EQ(card.last_review, *now);
  }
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
