// Flashcard header lines.
#include "transfer/header_lines.h"

#include "gtest/gtest.h"

namespace {

// Feeds each line, without its '#', into one HeaderLines, so later lines override earlier ones.
HeaderLines read(std::initializer_list<const char*> lines) {
  HeaderLines headers;
  for (const char* line : lines) read_header_line(line, headers);
  return headers;
}

TEST(HeaderLinesTest, SeparatorHtmlAndColumns) {
  HeaderLines headers = read({"separator:Semicolon", "html:true", "columns:Front;Back;Tags"});
  EXPECT_TRUE(headers.separator_set);
  EXPECT_EQ(headers.delimiter, ';');
  EXPECT_TRUE(headers.html);
  EXPECT_TRUE(headers.has_columns);
  EXPECT_EQ(headers.columns, "Front;Back;Tags");

  // Colon is no known separator name, so the tab from the first line stays.
  headers = read({"separator:tab", "html:false", "Separator:Colon"});
  EXPECT_EQ(headers.delimiter, '\t');
  EXPECT_FALSE(headers.html);
  EXPECT_FALSE(headers.has_columns);

  // A line with no colon, or with an unknown key, changes nothing.
  headers = read({" Vocabulary, unit 1", "exported 2026-01-01: ok"});
  EXPECT_FALSE(headers.separator_set);
  EXPECT_EQ(headers.delimiter, ',');
}

TEST(HeaderLinesTest, ColumnsLeftOutCountFromOne) {
  EXPECT_EQ(read({"tags column:3"}).left_out, 1u << 2);
  // Columns 1, 2, 3 and 6 set bits 0, 1, 2 and 5: 1 + 2 + 4 + 32 = 0x27. The key is matched
  // ignoring case, and the value is trimmed.
  EXPECT_EQ(
      read({"guid column:1", "notetype column:2", "deck column:3", "Tags Column: 6"}).left_out,
      0x27u);
  // Zero, empty, non-digit, past 32, overlong, and an unknown key each leave no bit set.
  for (const char* bad : {"tags column:0", "tags column:", "tags column:x", "tags column:33",
                          "tags column:99999999999", "tags:3"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(read({bad}).left_out, 0u);
  }
}

}  // namespace
