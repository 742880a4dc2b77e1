// The one UTF-8 decoder, on text in memory and byte by byte.
#include "text/utf8.h"

#include <string>

#include "gtest/gtest.h"

namespace {

TEST(Utf8Test, DecodesTheFirstCharacter) {
  const struct {
    const char* text;
    char32_t code;
    std::size_t length;
    bool valid;
  } kCases[] = {
      {"a", U'a', 1, true},
      {"é!", 0xe9, 2, true},
      {"书本", 0x4e66, 3, true},
      {"\xf0\x9f\x98\x80", 0x1f600, 4, true},
      {"\xc0\xaf", 0xfffd, 1, false},          // overlong
      {"\xed\xa0\x80", 0xfffd, 1, false},      // a surrogate
      {"\xf4\x90\x80\x80", 0xfffd, 1, false},  // past U+10FFFF
      {"\xe4\xb9", 0xfffd, 1, false},          // cut short
      {"\xe4"
       "a",
       0xfffd, 1, false},  // a continuation missing
      {"\x80", 0xfffd, 1, false},
  };
  for (const auto& c : kCases) {
    const CodePoint point = decode_utf8(c.text);
    EXPECT_EQ(point.code, c.code) << c.text;
    EXPECT_EQ(point.length, c.length) << c.text;
    EXPECT_EQ(point.valid, c.valid) << c.text;
  }
}

// Fed a byte at a time, the decoder knows where a character stops, so a file
// read in pieces cut anywhere decodes as in one piece.
TEST(Utf8Test, DecodesByteByByte) {
  const std::string text = "a书\xf0\x9f\x98\x80";
  Utf8Decoder decoder;
  std::u32string codes;
  for (const char byte : text) {
    const Utf8Decoder::Step step = decoder.take(static_cast<unsigned char>(byte));
    ASSERT_NE(step, Utf8Decoder::Step::kInvalid);
    if (step == Utf8Decoder::Step::kDone) codes += decoder.code();
    EXPECT_EQ(decoder.between_characters(), step == Utf8Decoder::Step::kDone);
  }
  EXPECT_EQ(codes, (std::u32string{U'a', 0x4e66, 0x1f600}));

  EXPECT_EQ(decoder.take(0xe4), Utf8Decoder::Step::kMore);
  EXPECT_EQ(decoder.take('a'), Utf8Decoder::Step::kInvalid);
  EXPECT_TRUE(decoder.between_characters());
  EXPECT_EQ(decoder.take('b'), Utf8Decoder::Step::kDone);
}

}  // namespace
