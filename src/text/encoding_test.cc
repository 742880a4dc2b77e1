// Conversions between GBK, UTF-8 and the word list's own encoding.
#include "text/encoding.h"

#include "gtest/gtest.h"

namespace {

TEST(EncodingTest, GbkAndUtf8RoundTrip) {
  const std::string gbk = "\xc6\xbb\xb9\xfb apple";  // 苹果
  const auto utf8 = gbk_to_utf8(gbk);
  ASSERT_TRUE(utf8.has_value());
  EXPECT_EQ(*utf8, "苹果 apple");
  EXPECT_EQ(utf8_to_gbk(*utf8), gbk);
  EXPECT_EQ(gbk_to_utf8(""), "");
}

TEST(EncodingTest, InvalidOrUnrepresentableTextIsRefused) {
  EXPECT_FALSE(gbk_to_utf8("\xc6").has_value());              // a lead byte cut off
  EXPECT_FALSE(utf8_to_gbk("\xe8\x8b").has_value());          // cut-off UTF-8
  EXPECT_FALSE(utf8_to_gbk("한국어").has_value());            // Hangul: GBK has none
  EXPECT_FALSE(utf8_to_gbk("\xf0\x9f\x98\x80").has_value());  // an emoji
}

TEST(EncodingTest, Utf8ValidationRejectsWhatIsNotUtf8) {
  EXPECT_TRUE(is_valid_utf8("书 book \xf0\x9f\x98\x80"));
  for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff", "\xe4\xb9"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  }
}

}  // namespace
