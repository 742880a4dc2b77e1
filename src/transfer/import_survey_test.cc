// The first pass over an import file: encoding, kind, delimiter and column
// names, on files of the shapes other programs write.
#include "transfer/import_survey.h"

#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "word_store/memory_disk.h"

namespace {

// Passes the whole text's length as the size, so the survey reads all of it.
ImportSurvey survey(std::string contents) {
  const long long size = static_cast<long long>(contents.size());
  return survey_import_file(*MemoryDisk::file_of(std::move(contents)), size);
}

// A byte order mark forces UTF-8 and is skipped (skip_bytes 3), even before GBK bytes; without one
// the lines vote, and an empty file keeps the UTF-8 default.
TEST(ImportSurveyTest, EncodingIsUtf8AfterAByteOrderMarkElseVotedFor) {
  const struct {
    std::string contents;
    TextEncoding encoding;
    long long skip;
  } cases[] = {
      {"apple,苹果\n", TextEncoding::kUtf8, 0},
      {"apple,\xc6\xbb\xb9\xfb\n", TextEncoding::kGbk, 0},  // 苹果 in GBK
      {"\xef\xbb\xbf"
       "apple,苹果\n",
       TextEncoding::kUtf8, 3},
      {"\xef\xbb\xbf"
       "apple,\xc6\xbb\xb9\xfb\n",
       TextEncoding::kUtf8, 3},
      // A character cut at the end of the file is no UTF-8.
      {"apple,\xe8\x8b", TextEncoding::kGbk, 0},
      {"", TextEncoding::kUtf8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    const ImportSurvey result = survey(c.contents);
    EXPECT_FALSE(result.read_failed);
    EXPECT_EQ(result.encoding, c.encoding);
    EXPECT_EQ(result.skip_bytes, c.skip);
  }
}

// Padding moves 苹's three bytes past offset 65536 one byte at a time (pad 0: bytes 65535 to 65537;
// pad 3: 65538 to 65540), so a piece boundary there would cut the character in each of its places.
TEST(ImportSurveyTest, CharactersAcrossTheReadingPiecesStayWhole) {
  for (std::size_t pad = 0; pad < 4; ++pad) {
    std::string contents(65536 - 2 + pad, 'a');
    contents += ",苹果\n";
    EXPECT_EQ(survey(contents).encoding, TextEncoding::kUtf8) << pad;
    // A GBK row late in a long file still has its vote.
    EXPECT_EQ(survey(contents + "b,\xc6\xbb\xb9\xfb\n").encoding, TextEncoding::kGbk) << pad;
  }
}

// Either byte order mark flags the file on its first piece, before the zero-byte check; the
// explicit length of 4 keeps the NUL bytes in the strings.
TEST(ImportSurveyTest, Utf16IsRecognisedAndNotRead) {
  EXPECT_TRUE(survey(std::string("\xff\xfe"
                                 "a\0",
                                 4))
                  .utf16);
  EXPECT_TRUE(survey(std::string("\xfe\xff\0a", 4)).utf16);
}

// The first token must equal the version whole, after any byte order mark and leading whitespace:
// "0.0.10" and "0.0.1,apple" are other tokens.
TEST(ImportSurveyTest, AWordListStartsWithTheVersion) {
  EXPECT_EQ(survey("0.0.1\r\n\r\napple 苹果").kind, ImportKind::kWordList);
  EXPECT_EQ(survey("\xef\xbb\xbf\n 0.0.1 apple 苹果").kind, ImportKind::kWordList);
  EXPECT_EQ(survey("0.0.1").kind, ImportKind::kWordList);
  EXPECT_EQ(survey("0.0.10 apple").kind, ImportKind::kTable);
  EXPECT_EQ(survey("0.0.1,apple").kind, ImportKind::kTable);
}

// Only lines holding more than ASCII are counted, so "Unit 1" has no say. "abandon v. 放弃, 抛弃" is
// an entry because it starts in Latin letters and its comma comes after the Chinese. "苹果,apple"
// starts in Chinese, and the quoted row has its comma before any Chinese, so both are rows. An
// empty file counts 0 entries against 0 rows and stays a table.
TEST(ImportSurveyTest, APlainTextListIsToldFromATable) {
  const struct {
    const char* contents;
    ImportKind kind;
  } cases[] = {
      {"Unit 1\nabandon [əˈbændən] v. 放弃，抛弃\n1. ability n. 能力\n", ImportKind::kLines},
      {"apple 苹果\nbook 书\n", ImportKind::kLines},
      {"abandon v. 放弃, 抛弃\nable adj. 能够的, 有能力的\n", ImportKind::kLines},
      {"苹果 apple\n", ImportKind::kLines},
      {"apple,苹果\nbook,书\n", ImportKind::kTable},
      {"苹果,apple\n书,book\n", ImportKind::kTable},
      {"\"book\",\"书\"\n", ImportKind::kTable},
      // Most lines decide.
      {"apple,苹果\nbook,书\npen 笔\n", ImportKind::kTable},
      {"apple 苹果\nbook 书\npen,笔\n", ImportKind::kLines},
      // A tab or a named separator makes a table.
      {"apple\t苹果 水果\n", ImportKind::kTable},
      {"#separator:comma\napple 苹果\n", ImportKind::kTable},
      {"", ImportKind::kTable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(survey(c.contents).kind, c.kind);
  }
}

// Only the first row's tabs count, so a tab in a comment line or a later row does not. An unknown
// "#separator:colon" falls back to the first row's tab, and a header after the first row is not
// read.
TEST(ImportSurveyTest, DelimiterFromTheHeaderOrTheFirstRow) {
  const struct {
    const char* contents;
    char delimiter;
  } cases[] = {
      {"a,b\n", ','},
      {"a\tb\n", '\t'},
      {"# note\twith a tab\na,b\nc\td\n", ','},
      {"#separator:Tab\na,b\n", '\t'},
      {"#separator:semicolon\r\na;b\n", ';'},
      {"#separator:Pipe\na|b\n", '|'},
      {"#separator:comma\na\tb\n", ','},
      {"#separator:colon\na\tb\n", '\t'},
      // Headers count only before the first row.
      {"a,b\n#separator:tab\n", ','},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(survey(c.contents).headers.delimiter, c.delimiter);
  }
}

// The columns header keeps its tab as it stands; one met after a row is not read.
TEST(ImportSurveyTest, ColumnsHeaderIsKeptRaw) {
  const ImportSurvey result = survey("#separator:tab\n#columns:English\tChinese\napple\t苹果\n");
  EXPECT_TRUE(result.headers.has_columns);
  EXPECT_EQ(result.headers.columns, "English\tChinese");
  EXPECT_FALSE(survey("apple,苹果\n#columns:English,Chinese\n").headers.has_columns);
}

}  // namespace
