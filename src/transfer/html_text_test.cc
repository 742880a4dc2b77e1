// Flashcard HTML told and made plain text.
#include "transfer/html_text.h"

#include "gtest/gtest.h"
#include "text/unicode_classes.h"
#include "transfer/meaning_spaces.h"

namespace {

TEST(HtmlTextTest, HtmlIsToldByItsTags) {
  EXPECT_TRUE(looks_like_html("<b>apple</b>"));
  EXPECT_TRUE(looks_like_html("狗<br>犬"));
  EXPECT_TRUE(looks_like_html("狗<BR/>犬"));
  EXPECT_TRUE(looks_like_html("<div class=\"x\">狗</div>"));
  EXPECT_FALSE(looks_like_html("a<b"));
  EXPECT_FALSE(looks_like_html("x < y > z"));
  EXPECT_FALSE(looks_like_html("<apple>"));
  EXPECT_FALSE(looks_like_html("cherry&nbsp;"));
}

TEST(HtmlTextTest, HtmlBecomesPlainText) {
  const struct {
    const char* html;
    const char* text;
    const char* folded;  // as a meaning
  } cases[] = {
      {"<b>apple</b>", "apple", "apple"},
      {"cherry&nbsp;", "cherry\u00a0", "cherry"},
      {"狗<br>犬", "狗\n犬", "狗；犬"},
      {"<div>狗</div><div>犬</div>", "\n狗\n\n犬\n", "狗；犬"},
      {"R&amp;D &lt;研发&gt;", "R&D <研发>", "R&D<研发>"},
      {"&#33487;&#x679c;", "苏果", "苏果"},
      {"<span style=\"a>b\">词</span>", "词", "词"},
      {"<!-- note -->猫", "猫", "猫"},
      {"猫[sound:cat.mp3]", "猫", "猫"},
      // Tags of the wider web, as pasted from online dictionaries.
      {"<mark>标</mark><del>删</del><ins>加</ins><abbr title=\"x\">缩</abbr><kbd>键</kbd>",
       "标删加缩键", "标删加缩键"},
      {"<label>签</label><cite>引</cite><q>问</q><var>变</var><nobr>行</nobr>", "签引问变行",
       "签引问变行"},
      {"<section>一</section><article>二</article><header>三</header><figure>四</figure>",
       "\n一\n\n二\n\n三\n\n四\n", "一；二；三；四"},
      {"<audio controls><source src=\"a.mp3\"></audio>音", "音", "音"},
      // A quote left open ends no tag; one closed later lets a '>' inside it stand.
      {"<b \"<b>x", "<b \"x", "<b\"x"},
      {"<b '>'x<i>y", "y", "y"},
      {"<b t='a\"b'>c</b>", "c", "c"},
      {"&amp &amp;", "&amp &", "&amp&"},
      {"[sound:a [sound:b]c", "c", "c"},
      {"[sound:a [sound:b", "[sound:a [sound:b", "[sound:a[sound:b"},
      // What is not a known tag or reference stays.
      {"a<b &copy; &#0; &#xd800; &", "a<b &copy; &#0; &#xd800; &", "a<b&copy;&#0;&#xd800;&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(html_to_text(c.html), c.text);
    EXPECT_EQ(fold_meaning_spaces(html_to_text(c.html)), c.folded);
  }
  // A decoded escape is still refused.
  EXPECT_TRUE(holds_control_character(html_to_text("&#27;[2J")));
}

}  // namespace
