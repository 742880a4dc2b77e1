// Which words a session asks and in what order, and what it leaves for
// later, from the schedules alone.
#include "review/session_plan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

// A fixed learner's day that every case's due days are set against, so the expected plans never
// depend on the clock.
constexpr Day kToday = 20454;

// A word of the deck: new, or reviewed and due on a day, answered last at a
// moment; known words are never asked.
struct Word {
  bool reviewed;
  Day due_day = 0;
  Seconds last_review = 0;
  bool known = false;
};

// Only reviewed is given, so the word is unreviewed and not known, with due_day and last_review
// left at 0.
Word fresh() { return {false}; }
// The word has been reviewed, and last defaults to 0 when the order within one day does not matter
// to a case.
Word due(Day day, Seconds last = 0) { return {true, day, last}; }
// The word is reviewed and marked known; the cases expect it to be passed over even when it is
// overdue.
Word known_due(Day day) { return {true, day, 0, true}; }

// asked holds indices into words, in the order the plan should ask them. due_total counts every
// due word before the cap, due counts the due words kept, and fresh counts the new words asked.
struct PlanCase {
  const char* name;
  std::vector<Word> words;
  // Given as {new words a day, due words a session}, as the cases show: {2, 200} allows two new
  // words and {20, 2} keeps two due words.
  ReviewPace pace;
  // New words already begun today come off the day's limit, so with a limit of 2, one begun leaves
  // one to ask and five begun leave none.
  int new_today;
  std::vector<std::size_t> asked;
  int due_total;
  int due;
  int fresh;
};

// Each DeckWord's first field is its position in the list, so the plan's indices can be compared
// with the case's asked. Every word gets the same two texts, since only the schedule fields are
// set from the case.
std::vector<DeckWord> deck_words(const std::vector<Word>& words) {
  std::vector<DeckWord> deck;
  for (const Word& word : words) {
    DeckWord deck_word{static_cast<int>(deck.size()), "w", "c", {}};
    deck_word.card.reviewed = word.reviewed;
    deck_word.card.due_day = word.due_day;
    deck_word.card.last_review = word.last_review;
    deck_word.known = word.known;
    deck.push_back(deck_word);
  }
  return deck;
}

TEST(SessionPlanTest, PicksAndOrdersTheWords) {
  // In the second case, index 3 (due yesterday) comes before index 1 (due today), and the new
  // words 0 and 2 follow in list order. In the max_due case the word five days overdue and the one
  // two days overdue are kept, while due_total still counts all 3.
  const PlanCase cases[] = {
      {"an empty deck", {}, {20, 200}, 0, {}, 0, 0, 0},
      {"due words before new ones, whatever the list's order",
       {fresh(), due(kToday), fresh(), due(kToday - 1)},
       {20, 200},
       0,
       {3, 1, 0, 2},
       2,
       2,
       2},
      {"words due later are not asked",
       {due(kToday + 1), due(kToday), fresh()},
       {20, 200},
       0,
       {1, 2},
       1,
       1,
       1},
      {"of one day, the word answered longest ago first",
       {due(kToday, 300), due(kToday, 100), due(kToday, 200)},
       {20, 200},
       0,
       {1, 2, 0},
       3,
       3,
       0},
      {"at most max_due due words, the most overdue kept",
       {due(kToday), due(kToday - 5), due(kToday - 2)},
       {20, 2},
       0,
       {1, 2},
       3,
       2,
       0},
      {"new words in list order up to the limit",
       {fresh(), fresh(), fresh()},
       {2, 200},
       0,
       {0, 1},
       0,
       0,
       2},
      {"new words begun today count against the limit",
       {fresh(), fresh(), fresh()},
       {2, 200},
       1,
       {0},
       0,
       0,
       1},
      {"more begun today than the limit: none", {fresh()}, {2, 200}, 5, {}, 0, 0, 0},
      {"known words are neither due nor new",
       {known_due(kToday - 3), {false, 0, 0, true}, due(kToday), fresh()},
       {20, 200},
       0,
       {2, 3},
       1,
       1,
       1},
  };
  for (const PlanCase& c : cases) {
    // The name is streamed after each expectation so that a failure identifies the case.
    const SessionPlan plan = plan_session(deck_words(c.words), kToday, c.pace, c.new_today);
    EXPECT_EQ(plan.kind, SessionPlan::Kind::kScheduled) << c.name;
    EXPECT_EQ(plan.words, c.asked) << c.name;
    EXPECT_EQ(plan.due_total, c.due_total) << c.name;
    EXPECT_EQ(plan.due, c.due) << c.name;
    EXPECT_EQ(plan.fresh, c.fresh) << c.name;
  }
}

TEST(SessionPlanTest, MistakesInTheNotebooksOrder) {
  // The indices come back in the order given, not sorted, and every one counts as due and none as
  // new.
  const SessionPlan plan = plan_mistakes({4, 0, 2});
  EXPECT_EQ(plan.kind, SessionPlan::Kind::kMistakes);
  EXPECT_EQ(plan.words, (std::vector<std::size_t>{4, 0, 2}));
  EXPECT_EQ(plan.due_total, 3);
  EXPECT_EQ(plan.due, 3);
  EXPECT_EQ(plan.fresh, 0);
}

TEST(SessionPlanTest, WhatIsLeftAfterASession) {
  struct OutlookCase {
    const char* name;
    std::vector<Word> words;
    int due_now;
    std::optional<Day> next;
  };
  // due_now counts reviewed, unknown words due on or before today. next is the earliest due day
  // even when it has already passed (kToday - 3 here), and it is none while no word has been
  // reviewed.
  const OutlookCase cases[] = {
      {"nothing answered yet", {fresh(), fresh()}, 0, std::nullopt},
      {"the earliest due day", {due(kToday + 5), fresh(), due(kToday + 2)}, 0, kToday + 2},
      {"words due today still", {due(kToday + 1), due(kToday), due(kToday - 3)}, 2, kToday - 3},
      {"known words are left out", {known_due(kToday), due(kToday + 4)}, 0, kToday + 4},
  };
  for (const OutlookCase& c : cases) {
    const Outlook outlook = outlook_of(deck_words(c.words), kToday);
    EXPECT_EQ(outlook.due_now, c.due_now) << c.name;
    EXPECT_EQ(outlook.next, c.next) << c.name;
  }
}

}  // namespace
