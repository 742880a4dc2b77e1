// Rows of one file in different encodings.
#include "transfer/row_encoding.h"

#include "gtest/gtest.h"

namespace {

constexpr TextEncoding kUtf8 = TextEncoding::kUtf8;
constexpr TextEncoding kGbk = TextEncoding::kGbk;

TEST(RowEncodingTest, EachRowIsReadInItsOwnEncoding) {
  const struct {
    std::vector<std::string> fields;
    bool byte_order_mark;
    TextEncoding file;
    Refusal refusal;
    std::vector<std::string> text;
  } cases[] = {
      {{"apple", "苹果"}, false, kUtf8, Refusal::kNone, {"apple", "苹果"}},
      {{"apple", "\xc6\xbb\xb9\xfb"}, false, kUtf8, Refusal::kNone, {"apple", "苹果"}},  // GBK
      // UTF-8 "小狗" is valid GBK too, and would read as "灏忕嫍".
      {{"dog", "小狗"}, false, kUtf8, Refusal::kNone, {"dog", "小狗"}},
      {{"dog", "小狗"}, false, kGbk, Refusal::kNone, {"dog", "小狗"}},
      // GBK "猫" is valid UTF-8 too, but then reads "è".
      {{"cat", "\xc3\xa8"}, false, kGbk, Refusal::kNone, {"cat", "猫"}},
      {{"cat", "\xc3\xa8"}, false, kUtf8, Refusal::kNone, {"cat", "猫"}},
      // UTF-8 "’s" reads as rare characters in GBK ("鈥檚"): the rest of the file decides.
      {{"it’s", "x"}, false, kGbk, Refusal::kNone, {"it鈥檚", "x"}},
      {{"café", "咖啡馆"}, false, kGbk, Refusal::kNone, {"café", "咖啡馆"}},
      // Valid UTF-8 that is no GBK stays UTF-8.
      {{"it’s", "x"}, false, kUtf8, Refusal::kNone, {"it’s", "x"}},
      {{"pear", "\xff"}, false, kUtf8, Refusal::kNotText, {"pear", "\xff"}},
      // One encoding for the whole row: UTF-8 and GBK fields side by side are no text.
      {{"小狗", "\xc6\xbb\xb9\xfb\xff"},
       false,
       kUtf8,
       Refusal::kNotText,
       {"小狗", "\xc6\xbb\xb9\xfb\xff"}},
      {{"apple", "苹果"}, true, kGbk, Refusal::kNone, {"apple", "苹果"}},
      {{"apple", "\xc6\xbb\xb9\xfb"}, true, kGbk, Refusal::kNotUtf8, {"apple", "\xc6\xbb\xb9\xfb"}},
      {{"ascii", "only"}, true, kGbk, Refusal::kNone, {"ascii", "only"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields[0]);
    std::vector<std::string> fields = c.fields;
    EXPECT_EQ(decode_row(fields, c.byte_order_mark, c.file), c.refusal);
    EXPECT_EQ(fields, c.text);
  }
}

}  // namespace
