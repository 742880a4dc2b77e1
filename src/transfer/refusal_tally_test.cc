// Refusals grouped by reason.
#include "transfer/refusal_tally.h"

#include "gtest/gtest.h"

namespace {

TEST(RefusalTallyTest, GroupsKeepTheirFirstLinesInOrderOfFirstRow) {
  RefusalTally tally;
  tally.add(Refusal::kNotEnglish, 3);
  tally.add(Refusal::kNoMeaning, 4);
  for (long long line = 10; line < 3010; ++line) tally.add(Refusal::kNotEnglish, line);
  EXPECT_EQ(tally.rows(), 3002);
  ASSERT_EQ(tally.groups().size(), 2u);
  EXPECT_EQ(tally.groups()[0].reason, Refusal::kNotEnglish);
  EXPECT_EQ(tally.groups()[0].rows, 3001);
  EXPECT_EQ(tally.groups()[0].first_lines, (std::vector<long long>{3, 10, 11, 12, 13}));
  EXPECT_EQ(tally.groups()[1].reason, Refusal::kNoMeaning);
  EXPECT_EQ(tally.groups()[1].rows, 1);
  EXPECT_EQ(tally.groups()[1].first_lines, (std::vector<long long>{4}));
}

}  // namespace
