// Splitting CSV and TSV rows the way spreadsheets and flashcard programs write
// them, and reading word-list records with the line each starts on.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "transfer/file_bytes.h"
#include "transfer/import_rows.h"
#include "word_store/memory_disk.h"

namespace {

struct Read {
  long long line;
  std::vector<std::string> fields;
  RowProblem problem;
  bool operator==(const Read& other) const {
    return line == other.line && fields == other.fields && problem == other.problem;
  }
};

void PrintTo(const Read& read, std::ostream* out) {
  *out << "line " << read.line << " problem " << static_cast<int>(read.problem) << ":";
  for (const std::string& field : read.fields) *out << " [" << field << "]";
}

// Reads every row of contents, told its length is cut_short bytes more than
// it is (a file cut short after it was opened).
template <typename ReadRow>
std::vector<Read> read_all(std::string contents, ReadRow read_row, long long cut_short = 0) {
  const long long size = static_cast<long long>(contents.size()) + cut_short;
  const std::unique_ptr<ReadFile> in = MemoryDisk::file_of(std::move(contents));
  std::vector<Read> rows;
  FileBytes bytes(*in, 0, size);
  Row row;
  while (read_row(bytes, row)) rows.push_back({row.line, row.fields, row.problem});
  EXPECT_FALSE(bytes.failed());
  return rows;
}

std::vector<Read> csv(const std::string& contents, char delimiter = ',') {
  return read_all(contents, [delimiter](FileBytes& in, Row& row) {
    return read_delimited_row(in, delimiter, row);
  });
}

constexpr RowProblem kOk = RowProblem::kNone;

TEST(DelimitedRowsTest, SplitsRowsAsRfc4180) {
  const struct {
    const char* contents;
    std::vector<Read> rows;
  } cases[] = {
      {"a,b\r\nc,d\r\n", {{1, {"a", "b"}, kOk}, {2, {"c", "d"}, kOk}}},
      {"a,b\nc,d", {{1, {"a", "b"}, kOk}, {2, {"c", "d"}, kOk}}},
      {"a,b\rc,d\r", {{1, {"a", "b"}, kOk}, {2, {"c", "d"}, kOk}}},
      {"\"a,b\",\"say \"\"hi\"\"\"\n", {{1, {"a,b", "say \"hi\""}, kOk}}},
      {"\"two\r\nlines\",x\nnext,y\n", {{1, {"two\r\nlines", "x"}, kOk}, {3, {"next", "y"}, kOk}}},
      {",,\n", {{1, {"", "", ""}, kOk}}},
      {"  \"padded\" ,x\n", {{1, {"padded ", "x"}, kOk}}},
      {"a\"b,c\n", {{1, {"a\"b", "c"}, kOk}}},
      {"\"\",x\n", {{1, {"", "x"}, kOk}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(csv(c.contents), c.rows);
  }
}

TEST(DelimitedRowsTest, SkipsBlankAndHashLinesButCountsThem) {
  EXPECT_EQ(csv("# title\n\n\r\n#x,y\r\na,b\n# more\nc,d\n"),
            (std::vector<Read>{{5, {"a", "b"}, kOk}, {7, {"c", "d"}, kOk}}));
  // A '#' inside a row is text.
  EXPECT_EQ(csv("a,#b\n"), (std::vector<Read>{{1, {"a", "#b"}, kOk}}));
}

TEST(DelimitedRowsTest, TabsSplitTsvAndCommasStayText) {
  EXPECT_EQ(csv("a,b\tc\n\"x\ty\"\tz\n", '\t'),
            (std::vector<Read>{{1, {"a,b", "c"}, kOk}, {2, {"x\ty", "z"}, kOk}}));
}

TEST(DelimitedRowsTest, AnUnclosedQuoteSpoilsItsRowAloneAndReadingGoesOnAfterIt) {
  const auto unclosed = [](long long line) { return Read{line, {}, RowProblem::kUnclosedQuote}; };
  const struct {
    const char* contents;
    std::vector<Read> rows;
  } cases[] = {
      {"a,b\n\"open,x\nc,d\n", {{1, {"a", "b"}, kOk}, unclosed(2), {3, {"c", "d"}, kOk}}},
      {"a,b\r\n\"open\r\nc,d", {{1, {"a", "b"}, kOk}, unclosed(2), {3, {"c", "d"}, kOk}}},
      // The quote opens on the row's second line: reading goes on after that line.
      {"\"x\ny\",\"open\nc,d\n\"\"e\"\",f\n",
       {unclosed(1), {3, {"c", "d"}, kOk}, {4, {"e\"\"", "f"}, kOk}}},
      {"a,\"open", {unclosed(1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    std::vector<Read> rows = csv(c.contents);
    // What an unclosed quote swallowed is of no use to anyone.
    for (Read& row : rows)
      if (row.problem == RowProblem::kUnclosedQuote) row.fields.clear();
    EXPECT_EQ(rows, c.rows);
  }
}

TEST(DelimitedRowsTest, InTsvAQuoteIsTextUnlessItEndsTheFieldItOpens) {
  const struct {
    const char* contents;
    std::vector<Read> rows;
  } cases[] = {
      {"a\tb\n\"quote\tq\nc\td\n",
       {{1, {"a", "b"}, kOk}, {2, {"\"quote", "q"}, kOk}, {3, {"c", "d"}, kOk}}},
      {"\"a\"b\tc\n", {{1, {"\"a\"b", "c"}, kOk}}},
      {"x\t \"a\" \tc\n", {{1, {"x", " \"a\" ", "c"}, kOk}}},
      {"\"open\nc\td", {{1, {"\"open"}, kOk}, {2, {"c", "d"}, kOk}}},
      {"\"x\ty\"\t\"\"\"hi\"\"\"\n", {{1, {"x\ty", "\"hi\""}, kOk}}},
      {"\"two\nlines\"\tz\nnext\n", {{1, {"two\nlines", "z"}, kOk}, {3, {"next"}, kOk}}},
      {"a\t\"\"\n", {{1, {"a", ""}, kOk}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(csv(c.contents, '\t'), c.rows);
  }
}

TEST(DelimitedRowsTest, ARowPastItsLimitsIsFlaggedAndTheNextRowIsWhole) {
  const std::string huge(kMaxRowBytes + 10, 'x');
  const std::vector<Read> rows = csv(huge + ",y\nnext,z\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].problem, RowProblem::kTooLong);
  EXPECT_EQ(rows[0].fields.at(0).size(), kMaxRowBytes);
  EXPECT_EQ(rows[1], (Read{2, {"next", "z"}, kOk}));

  const std::vector<Read> wide = csv(std::string(100, ',') + "\nnext,z\n");
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0].problem, RowProblem::kTooManyFields);
  EXPECT_EQ(wide[0].fields.size(), kMaxFields);
  EXPECT_EQ(wide[1], (Read{2, {"next", "z"}, kOk}));
}

TEST(DelimitedRowsTest, WhatFollowsAClosingQuote) {
  const struct {
    const char* contents;
    char delimiter;
    std::vector<Read> rows;
  } cases[] = {
      // In CSV text after a closing quote stays in the field; a quote there
      // opens again only while all the field holds is blank.
      {"\"a\"x\"y\",z\n", ',', {{1, {"ax\"y\"", "z"}, kOk}}},
      {"\"a\" \"b\",c\n", ',', {{1, {"a \"b\"", "c"}, kOk}}},
      {"\" \" \"x\",y\n", ',', {{1, {"x", "y"}, kOk}}},
      {"\"a\"\r\nb\n", ',', {{1, {"a"}, kOk}, {2, {"b"}, kOk}}},
      // In TSV only a tab, a line break or the end may follow it.
      {"\"a\"\t\"b\"\n", '\t', {{1, {"a", "b"}, kOk}}},
      {"\"a\" \tb\n", '\t', {{1, {"\"a\" ", "b"}, kOk}}},
      {"\"a\"", '\t', {{1, {"a"}, kOk}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(csv(c.contents, c.delimiter), c.rows);
  }
}

TEST(DelimitedRowsTest, PastItsLimitsARowOpensNoQuote) {
  // So a line break ends it, however its quotes stand.
  const std::vector<Read> rows = csv(std::string(kMaxRowBytes + 1, 'x') + ",\"a\nb\"\nnext\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].problem, RowProblem::kTooLong);
  EXPECT_EQ(rows[1], (Read{2, {"b\""}, kOk}));
  EXPECT_EQ(rows[2], (Read{3, {"next"}, kOk}));
}

// A file that reads like a pipe: it cannot go back.
class OneWayFile : public ReadFile {
 public:
  explicit OneWayFile(std::string contents) : contents_(std::move(contents)) {}
  long long read(char* buffer, std::size_t count) override {
    const std::size_t got = std::min(count, contents_.size() - at_);
    std::copy_n(contents_.data() + at_, got, buffer);
    at_ += got;
    return static_cast<long long>(got);
  }
  bool seek(long long) override { return false; }

 private:
  std::string contents_;
  std::size_t at_ = 0;
};

TEST(DelimitedRowsTest, ARowThatCannotBeReadAgainIsNeverReturnedHalfRead) {
  // A TSV quote found to be text past the bytes still held sends the reader
  // back; when it cannot go, the row is not returned at all and the reader
  // says so.
  const std::string contents =
      "apple\t苹果\n\"" + std::string(200000, 'x') + "\" tail\t尾\nnext\t下\n";
  OneWayFile in(contents);
  FileBytes bytes(in, 0, static_cast<long long>(contents.size()));
  std::vector<Read> rows;
  Row row;
  while (read_delimited_row(bytes, '\t', row)) rows.push_back({row.line, row.fields, row.problem});
  EXPECT_TRUE(bytes.failed());
  EXPECT_EQ(rows, (std::vector<Read>{{1, {"apple", "苹果"}, kOk}}));
}

TEST(DelimitedRowsTest, AFileCutShortSinceItWasOpenedIsStillReadAgainFromFarBack) {
  // The quote on line 2 never closes: its field is read to the end of the
  // file, then again as text from far back, however early the file ended.
  std::string contents = "apple\t苹果\n\"q\t尾\n";
  for (int i = 0; i < 10000; ++i) contents += "w" + std::to_string(i) + "\t词\n";
  const auto tsv = [](FileBytes& in, Row& row) { return read_delimited_row(in, '\t', row); };
  const std::vector<Read> rows = read_all(contents, tsv);
  ASSERT_EQ(rows.size(), 10002u);
  EXPECT_EQ(rows[1], (Read{2, {"\"q", "尾"}, kOk}));
  EXPECT_EQ(rows.back(), (Read{10002, {"w9999", "词"}, kOk}));
  EXPECT_EQ(read_all(contents, tsv, 1000), rows);
}

std::vector<Read> word_list_rows(std::string contents) {
  std::unique_ptr<WordListRows> records;
  return read_all(std::move(contents), [&records](FileBytes& in, Row& row) {
    if (!records) records = std::make_unique<WordListRows>(in);
    return records->read(row);
  });
}

TEST(WordListRowsTest, PairsWordsAcrossAnyWhitespaceWithTheLineOfTheEnglish) {
  const auto rows = word_list_rows("0.0.1\r\n\r\napple 苹果\r\nbook\n\n书 pen");
  // The version is read like a record here; the import reads it first.
  EXPECT_EQ(rows, (std::vector<Read>{{1, {"0.0.1", "apple"}, kOk},
                                     {3, {"苹果", "book"}, kOk},
                                     {6, {"书", "pen"}, kOk}}));
  const auto dangling = word_list_rows("a b\nc");
  EXPECT_EQ(dangling, (std::vector<Read>{{1, {"a", "b"}, kOk}, {2, {"c"}, kOk}}));
}

TEST(WordListRowsTest, AWordTooLongFlagsItsRowAndTheRowsAfterItAreRead) {
  // The long word runs over many of the reader's pieces; the lines are still
  // counted through it.
  const std::string too_long(kMaxWordBytes + 1, 'x');
  const auto rows = word_list_rows("a\r\n" + too_long + " b\rc\n" + too_long + "\nd");
  EXPECT_EQ(rows, (std::vector<Read>{{1, {"a", ""}, RowProblem::kTooLong},
                                     {2, {"b", "c"}, kOk},
                                     {4, {"", "d"}, RowProblem::kTooLong}}));
}

}  // namespace
