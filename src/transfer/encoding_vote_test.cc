// Deciding an import file's encoding by its lines, on files that mix in a
// stray byte or a row of the other encoding.
#include "transfer/encoding_vote.h"

#include <string>

#include "gtest/gtest.h"

namespace {

TEST(EncodingVoteTest, MoreValidLinesWinAndUtf8WinsATieWithChinese) {
  const struct {
    const char* contents;
    TextEncoding encoding;
  } cases[] = {
      {"", TextEncoding::kUtf8},
      {"apple,pear\r\n", TextEncoding::kUtf8},
      {"apple,苹果\n", TextEncoding::kUtf8},
      {"apple,\xc6\xbb\xb9\xfb\n", TextEncoding::kGbk},  // 苹果 in GBK
      // A Latin-1 name in a comment has no say.
      {"# Liste von M\xfcller\napple,苹果\nbanana,香蕉\n", TextEncoding::kUtf8},
      // Nor has one Latin-1 row among UTF-8 rows that GBK could read as well.
      {"apple,苹果\ncaf\xe9,咖啡\nbanana,香蕉\n", TextEncoding::kUtf8},
      // A UTF-8 row (猫) in a GBK file (苹果, 梨).
      {"\xc6\xbb\xb9\xfb,apple\r\n\xc0\xe6,pear\r\n\xe7\x8c\xab,cat\r\n", TextEncoding::kGbk},
      // GBK 猫, 谢谢 and 小 are valid UTF-8 too, but there they are è, лл and С.
      {"cat,\xc3\xa8\nthanks,\xd0\xbb\xd0\xbb\nsmall,\xd0\xa1\n", TextEncoding::kGbk},
      // A character cut off by the end of the line is no UTF-8.
      {"apple,\xe8\x8b\nx", TextEncoding::kGbk},
      // A GBK lead byte without its trail byte is no GBK.
      {"apple,苹果\nx,\xc6\n", TextEncoding::kUtf8},
      // Overlong forms and surrogates are no UTF-8.
      {"a,\xc0\xaf\xc0\xaf\n", TextEncoding::kGbk},
      {"a,\xed\xa1\x81\x41\n", TextEncoding::kGbk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EncodingVote whole;
    whole.add(c.contents);
    EXPECT_EQ(whole.result(), c.encoding);
    // The pieces a file is read in may cut a character anywhere.
    EncodingVote bytes;
    for (const char* p = c.contents; *p != '\0'; ++p) bytes.add(std::string_view(p, 1));
    EXPECT_EQ(bytes.result(), c.encoding);
  }
}

}  // namespace
