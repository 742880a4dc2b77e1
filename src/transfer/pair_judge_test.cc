// The verdict on each pair of a run, against a small list: what is new, what
// is there already, what joins a word taken before, what is refused.
#include "transfer/pair_judge.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "text/test_texts.h"

namespace {

// Each record's English and meaning go through local() before store, the form the list keeps; the
// held meanings checked below are compared with local() text too.
WordTable table_of(const std::vector<std::pair<std::string, std::string>>& records) {
  WordTable table;
  for (const auto& [english, chinese] : records) table.store(local(english), local(chinese));
  return table;
}

// A pair as pick_pair would give it, in UTF-8 and not through local(); the refusal defaults to
// none, so only the refused steps name one.
Pair pair_of(std::string english, std::string meaning, Refusal refusal = Refusal::kNone) {
  Pair pair;
  pair.english = std::move(english);
  pair.meaning = std::move(meaning);
  pair.refusal = refusal;
  return pair;
}

using Kind = Verdict::Kind;

// One pair and the verdict expected for it; entry is checked only for kTaken and kJoined, slot
// only for kOtherMeaning.
struct Step {
  Pair pair;
  Kind kind;
  Refusal reason = Refusal::kNone;
  std::size_t entry = 0;  // kTaken, kJoined
  int slot = 0;           // kOtherMeaning
};

TEST(PairJudgeTest, JudgesEachPairAgainstTheListAndThePairsBefore) {
  const WordTable list = table_of({{"apple", "苹果"}, {"Book", "书"}});
  PairJudge judge(list.view(), JoinSenses::kJoin);
  // The judge remembers what each step took, so the order is the test: step 4 takes pen, which
  // makes step 5 listed and lets step 6 join 钢笔 to it. Step 3 repeats step 2 to show that another
  // meaning is reported once.
  const std::vector<Step> steps = {
      {pair_of("apple", "苹果"), Kind::kListed},
      {pair_of("book", "书"), Kind::kListed},  // case aside, same meaning
      {pair_of("apple", "苹果公司"), Kind::kOtherMeaning, Refusal::kNone, 0, 1},
      {pair_of("apple", "苹果公司"), Kind::kListed},  // said once
      {pair_of("pen", "笔"), Kind::kTaken, Refusal::kNone, 0},
      {pair_of("pen", "笔"), Kind::kListed},
      {pair_of("Pen", "钢笔"), Kind::kJoined, Refusal::kNone, 0},
      {pair_of("pen", "钢笔"), Kind::kListed},  // a sense the entry holds
      {pair_of("desk", "书桌"), Kind::kTaken, Refusal::kNone, 1},
      {pair_of("desk", "", Refusal::kNoMeaning), Kind::kRefused, Refusal::kNoMeaning},
      {pair_of("bad\xff", "坏"), Kind::kRefused, Refusal::kNotInListEncoding},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Verdict verdict = judge.judge(steps[i].pair, static_cast<long long>(i + 1), false);
    EXPECT_EQ(verdict.kind, steps[i].kind);
    EXPECT_EQ(verdict.reason, steps[i].reason);
    if (steps[i].kind == Kind::kTaken || steps[i].kind == Kind::kJoined) {
      EXPECT_EQ(verdict.entry, steps[i].entry);
    }
    if (steps[i].kind == Kind::kOtherMeaning) {
      EXPECT_EQ(verdict.slot, steps[i].slot);
      EXPECT_EQ(verdict.meaning, local("苹果公司"));
    }
  }
  // Only the taken steps, pen and desk, are held; the joined sense lands in pen's record after its
  // first meaning, and the line stays that of the first taking.
  ASSERT_EQ(judge.held().size(), 2u);
  EXPECT_EQ(judge.held()[0].english, "pen");
  EXPECT_EQ(judge.held()[0].meaning, local("笔；钢笔"));
  EXPECT_EQ(judge.held()[0].line, 5);
  EXPECT_EQ(judge.held()[1].meaning, local("书桌"));
}

// With kKeepRecords a second meaning of a held word is taken as its own entry, 1, and the true
// passed with it shows as from_dictionary.
TEST(PairJudgeTest, TheLearnersOwnRecordsAreNotJoined) {
  const WordTable list;
  PairJudge judge(list.view(), JoinSenses::kKeepRecords);
  EXPECT_EQ(judge.judge(pair_of("pen", "笔"), 1, false).kind, Kind::kTaken);
  const Verdict second = judge.judge(pair_of("pen", "钢笔"), 2, true);
  EXPECT_EQ(second.kind, Kind::kTaken);
  EXPECT_EQ(second.entry, 1u);
  EXPECT_TRUE(judge.held()[1].from_dictionary);
}

TEST(PairJudgeTest, AListEndingInAWordWithoutMeaningStopsTheFirstNewPair) {
  WordTable list = table_of({{"apple", "苹果"}});
  list.store("pen", "");
  PairJudge judge(list.view(), JoinSenses::kJoin);
  EXPECT_EQ(judge.dangling_word(), "pen");
  EXPECT_EQ(judge.judge(pair_of("apple", "苹果"), 1, false).kind, Kind::kListed);
  // A listed pair still passes, but the first new one stops the run and nothing is held.
  EXPECT_EQ(judge.judge(pair_of("book", "书"), 2, false).kind, Kind::kStop);
  EXPECT_TRUE(judge.held().empty());
}

TEST(PairJudgeTest, AFullListTakesNoNewWordButStillKnowsItsOwn) {
  WordTable list;
  for (int i = 0; i < kTableCapacity; ++i) list.store("w" + std::to_string(i), "x");
  PairJudge judge(list.view(), JoinSenses::kJoin);
  EXPECT_EQ(judge.judge(pair_of("w7", "x"), 1, false).kind, Kind::kListed);
  EXPECT_EQ(judge.judge(pair_of("pen", "笔"), 2, false).kind, Kind::kFull);
}

}  // namespace
