// Chinese characters, spaces, invisible and control characters in outside text.
#include "text/unicode_classes.h"

#include "gtest/gtest.h"

namespace {

// Kana and the fullwidth punctuation in "（）。，" lie outside every Han range. 𠀀 is U+20000, the
// first code point of the range from 0x20000.
TEST(UnicodeClassesTest, ChineseIsAnyHanCharacter) {
  EXPECT_TRUE(holds_chinese("T恤"));
  EXPECT_TRUE(holds_chinese("𠀀"));  // beyond the basic plane
  EXPECT_FALSE(holds_chinese("こんにちは"));
  EXPECT_FALSE(holds_chinese("（）。，"));
  EXPECT_FALSE(holds_chinese("naïve"));
}

TEST(UnicodeClassesTest, TrimmingTakesSpacesOfAnyKindFromTheEnds) {
  // The front loses an ASCII space and a no-break space; the back loses an ideographic space and
  // CR LF.
  EXPECT_EQ(trim_spaces(" \u00a0apple\u3000\r\n"), "apple");
  EXPECT_EQ(trim_spaces("ice cream"), "ice cream");
  // A text made only of spaces trims down to empty.
  EXPECT_EQ(trim_spaces("\u3000"), "");
}

TEST(UnicodeClassesTest, LatinLettersAreAsciiAndAccentedOnes) {
  // Ł (U+0141) and ƒ (U+0192) fall inside the Extended-A and B span. Fullwidth ａ and ７ lie far
  // above it.
  for (char32_t code : {U'a', U'Z', U'é', U'ø', U'Ł', U'ƒ'}) EXPECT_TRUE(is_latin_letter(code));
  for (char32_t code : {U'0', U'×', U'÷', U'ə', U'α', U'苹', U'ａ', U'\''})
    EXPECT_FALSE(is_latin_letter(code));
  EXPECT_TRUE(is_ascii_digit(U'7'));
  EXPECT_FALSE(is_ascii_digit(U'７'));
}

// Each case holds one kind of space, or a character that only looks like a gap.
TEST(UnicodeClassesTest, SpacesOfAnyKindAreTold) {
  const struct {
    const char* text;
    bool space;
  } cases[] = {
      {"apple", false},
      {"ice cream", true},
      {"ice\tcream", true},
      {"苹\u3000果", true},
      {"a\u00a0b", true},
      {"a\u2009b", true},
      {"a\u200bb", false},  // a zero-width space is
                            // invisible, not a space
      {"，。", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(holds_space(c.text), c.space);
  }
}

// The joiner inside the emoji stays, and a lone invalid byte passes through untouched.
TEST(UnicodeClassesTest, InvisibleCharactersGo) {
  const struct {
    const char* text;
    const char* visible;
  } cases[] = {
      {"\ufeffcat", "cat"},
      {"so\u00adft", "soft"},
      {"\u200b苹果\u200c", "苹果"},
      {"\u202eabc\u202c", "abc"},
      {"\u2066x\u2069\u2060", "x"},
      {"\u200e\u200fa", "a"},
      // The zero-width joiner holds emoji together.
      {"👩\u200d💻", "👩\u200d💻"},
      {"\xff", "\xff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(without_invisible(c.text), c.visible);
  }
}

// \v and \f count as controls here even though is_blank treats them as whitespace.
TEST(UnicodeClassesTest, ControlCharactersAreTold) {
  const struct {
    const char* text;
    bool control;
  } cases[] = {
      {"apple", false},
      {"苹\t果\r\n", false},
      {"\x1b]0;title\x07", true},
      {"a\x1b[2Jb", true},
      {"a\x7f", true},
      {"a\xc2\x9b"
       "2J",
       true},                // C1 CSI
      {"a\xc2\xa0", false},  // a no-break space is no control
      {"a\v", true},
      {"a\f", true},
      {"\x01", true},
  };
  // The C1 case splits its literal after \x9b. A hex escape runs on through every hex digit, so
  // without the split it would swallow the 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(holds_control_character(c.text), c.control);
  }
}

}  // namespace
