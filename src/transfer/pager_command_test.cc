// $PAGER split as a shell splits a command line, with nothing expanded.
#include "gtest/gtest.h"
#include "transfer/pager.h"

TEST(PagerCommandTest, SplitsAsAShellWouldWithoutExpanding) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(split_pager_command("less -R"), (Words{"less", "-R"}));
  EXPECT_EQ(split_pager_command("  less\t-R  -S "), (Words{"less", "-R", "-S"}));
  EXPECT_EQ(split_pager_command("'/opt/my pager/less' -R"), (Words{"/opt/my pager/less", "-R"}));
  EXPECT_EQ(split_pager_command("\"a \\\"b\\\" \\x\" c\\ d"), (Words{"a \"b\" \\x", "c d"}));
  // $, ; and ` are kept literally, and ; does not split a word.
  EXPECT_EQ(split_pager_command("less $HOME;rm `x`"), (Words{"less", "$HOME;rm", "`x`"}));
  EXPECT_EQ(split_pager_command("''"), (Words{""}));
  // '' yields one empty word, while an empty command yields no words.
  EXPECT_EQ(split_pager_command(""), Words{});
  EXPECT_EQ(split_pager_command("less 'open"), std::nullopt);
  EXPECT_EQ(split_pager_command("less \"open"), std::nullopt);
  EXPECT_EQ(split_pager_command("less \\"), std::nullopt);
}
