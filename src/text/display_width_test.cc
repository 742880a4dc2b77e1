// Display widths and phrases as shown and as stored.
#include "text/display_width.h"

#include "gtest/gtest.h"
#include "text/phrase_text.h"

TEST(DisplayWidthTest, ChineseTakesTwoColumnsAndMarksNone) {
  EXPECT_EQ(display_width(""), 0u);
  EXPECT_EQ(display_width("apple"), 5u);
  EXPECT_EQ(display_width("苹果"), 4u);
  EXPECT_EQ(display_width("n.礼物；adj."), 12u);
  EXPECT_EQ(display_width("ＡＢ"), 4u);     // full-width Latin
  EXPECT_EQ(display_width("e\u0301"), 1u);  // e and a combining acute accent
  EXPECT_EQ(display_width("\u3000"), 2u);
  EXPECT_EQ(display_width("\xff"), 1u);  // a byte that starts no character
}

TEST(PhraseTextTest, PlainSpacesOnScreenIdeographicOnesInTheList) {
  EXPECT_EQ(phrase_shown("look\u3000forward\u3000to"), "look forward to");
  EXPECT_EQ(phrase_stored("look forward to"), "look\u3000forward\u3000to");
  EXPECT_EQ(phrase_stored("  look \t forward\n to  "), "look\u3000forward\u3000to");
  EXPECT_EQ(phrase_stored("apple"), "apple");
  EXPECT_EQ(phrase_stored("   "), "");
}
