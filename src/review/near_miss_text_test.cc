// What review says of each kind of near miss, from the grade typed_grading
// gives, in the list's encoding.
#include "review/near_miss_text.h"

#include <string>

#include "gtest/gtest.h"
#include "text/encoding.h"

namespace {

struct NearMissCase {
  const char* typed;
  const char* right;
  const char* text;  // UTF-8
};

TEST(NearMissTextTest, SaysWhatWasMissed) {
  const NearMissCase cases[] = {
      {"Apple", "apple", "大小写不对"},
      {"appls", "apple", "第5个字母应是“e”"},
      {"aple", "apple", "漏了第3个字母“p”"},
      {"applle", "apple", "第5个字母“l”是多余的"},
      {"cafe", "café", "第4个字母应是“é”"},
      // No near miss, nothing to say.
      {"apple", "apple", ""},
      {"pear", "apple", ""},
  };
  for (const NearMissCase& c : cases) {
    EXPECT_EQ(near_miss_text(grade_typed(c.typed, c.right)),
              utf8_to_list_text(c.text).value_or("?"))
        << c.typed;
  }
}

// A letter the list's encoding lacks, or a control character, cannot be
// shown as it is.
TEST(NearMissTextTest, ALetterThatCannotBeShownIsAQuestionMark) {
  EXPECT_EQ(near_miss_text({kHard, Miss::kWrongLetter, 2, "\x01"}),
            utf8_to_list_text("第2个字母应是“?”").value());
}

}  // namespace
