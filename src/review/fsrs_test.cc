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
  double retention;
  std::string time;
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
    fields >> answer.history >> answer.retention >> answer.time >> answer.grade >>
        answer.stability >> answer.difficulty >> answer.interval_days;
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
    if (expected.history != history) {
      card = Card();
      history = expected.history;
    }
    const auto now = parse_utc_time(expected.time);
    ASSERT_TRUE(now.has_value()) << expected.time;
    card = Scheduler(expected.retention).answer(card, static_cast<Grade>(expected.grade), *now);
    SCOPED_TRACE(history + " " + expected.time);
    EXPECT_NEAR(card.stability, expected.stability, 1e-4);
    EXPECT_NEAR(card.difficulty, expected.difficulty, 1e-4);
    EXPECT_EQ(card.interval_days, expected.interval_days);
    EXPECT_EQ(card.due, *now + expected.interval_days * kDaySeconds);
    EXPECT_EQ(card.last_review, *now);
  }
}

TEST(FsrsTest, AnAnswerTimedBeforeTheLastCountsAsTheSameDay) {
  const Scheduler scheduler(0.9);
  const Card first = scheduler.answer(Card(), kGood, 10 * kDaySeconds);
  const Card same_day = scheduler.answer(first, kGood, 10 * kDaySeconds + 60);
  const Card earlier = scheduler.answer(first, kGood, 3 * kDaySeconds);
  EXPECT_EQ(earlier.stability, same_day.stability);
  EXPECT_EQ(earlier.difficulty, same_day.difficulty);
  EXPECT_EQ(earlier.interval_days, same_day.interval_days);
}

}  // namespace
