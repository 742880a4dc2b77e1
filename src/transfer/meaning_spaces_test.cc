// The spaces rule for meanings.
#include "transfer/meaning_spaces.h"

#include "gtest/gtest.h"

namespace {

TEST(MeaningSpacesTest, MeaningSpacesFoldByOneRule) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"v. 放弃, 抛弃", "v.放弃,抛弃"},
      {"n. 能力；才能", "n.能力；才能"},
      {"  苹果 \t", "苹果"},
      {"\u3000苹果\u00a0", "苹果"},
      {"等\u3000一下", "等一下"},
      // Latin words inside a meaning stay apart.
      {"短语 make  up 组成", "短语make\u3000up组成"},
      {"n. CPU 中央处理器", "n.CPU中央处理器"},
      {"2 个", "2个"},
      // Line breaks separate senses.
      {"书\n本子", "书；本子"},
      {"书，\r\n本子", "书，本子"},
      {"n. 书\n\n v. 预订", "n.书；v.预订"},
      {"书\n；本子", "书；本子"},
      {"\n书\n", "书"},
      {"", ""},
      {" \n ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fold_meaning_spaces(c.text), c.folded);
  }
}

}  // namespace
