// Planning remove, edit and dedupe on a list's bytes: which records a typed
// word names, which go, how senses join, and that every byte not planned to
// change stays as it was (CR LF, GBK, the version line, odd whitespace).
#include "transfer/mend_plan.h"

#include <string>
#include <vector>

#include "console/fake_screen.h"
#include "gtest/gtest.h"
#include "transfer/mend_words.h"
#include "word_store/memory_disk.h"

namespace {

// Lays the bytes out as UTF-8 and makes one removal splice per record index. It applies them all
// in one pass to the original bytes, so the indices always refer to the list as it was.
std::string removing(std::string_view bytes, std::vector<std::size_t> records) {
  const ListLayout list = lay_out(bytes, ListEncoding::kUtf8);
  std::vector<Splice> splices;
  for (std::size_t record : records) splices.push_back(removal_of(list, record));
  return spliced(bytes, splices);
}

// Joins every duplicate group into splices over the original bytes. The default own encoding is
// UTF-8; own matters only when the bytes alone don't decide the encoding (see encoding_of below).
std::string deduped(std::string_view bytes, ListEncoding own = ListEncoding::kUtf8) {
  const ListLayout list = lay_out(bytes, own);
  return spliced(bytes, joining(list, duplicate_groups(list)));
}

}  // namespace

TEST(MendPlanTest, RecordsAreLaidOutWhateverTheWhitespace) {
  // The version line, then a blank CR LF line, a tab between English and meaning, trailing blanks
  // before CR LF, and a final word with no meaning and no line break.
  const std::string bytes = "0.0.1\r\n\r\napple\t苹果  \r\nbook 书\n\nlast";
  const ListLayout list = lay_out(bytes, ListEncoding::kUtf8);
  EXPECT_EQ(list.version, "0.0.1");
  ASSERT_EQ(list.records.size(), 3u);
  EXPECT_EQ(list.records[0].english, "apple");
  EXPECT_EQ(list.records[0].chinese, "苹果");
  EXPECT_EQ(list.records[0].gap, 5u);
  EXPECT_EQ(list.records[1].english, "book");
  // The last record's meaning is empty, not missing, because the list ends in a bare word.
  EXPECT_EQ(list.records[2].english, "last");
  EXPECT_EQ(list.records[2].chinese, "");
}

TEST(MendPlanTest, ARemovedRecordTakesOnlyTheWhitespaceBeforeIt) {
  struct Case {
    std::string before;
    std::vector<std::size_t> records;
    std::string after;
  } cases[] = {
      {"0.0.1\napple 苹果\nbook 书\ncat 猫", {0}, "0.0.1\nbook 书\ncat 猫"},
      {"0.0.1\napple 苹果\nbook 书\ncat 猫", {1}, "0.0.1\napple 苹果\ncat 猫"},
      {"0.0.1\napple 苹果\nbook 书\ncat 猫\n", {2}, "0.0.1\napple 苹果\nbook 书\n"},
      {"0.0.1\r\napple 苹果\r\nbook 书\r\ncat 猫\r\n", {0, 2}, "0.0.1\r\nbook 书\r\n"},
      {"0.0.1\n\napple 苹果", {0}, "0.0.1\n"},
      {"0.0.1\r\n\r\napple 苹果\r\n  \r\n  book 书", {0, 1}, "0.0.1\r\n\r\n  "},
      {"0.0.1\napple 苹果 book 书 cat 猫", {1}, "0.0.1\napple 苹果 cat 猫"},
      // A last word without its meaning goes alone.
      {"0.0.1\napple 苹果\ntorn", {1}, "0.0.1\napple 苹果"},
  };
  // Each case is checked byte for byte, with the input streamed on failure. The CR LF case removes
  // records 0 and 2 and keeps the line breaks of what stays.
  for (const Case& test : cases) {
    EXPECT_EQ(removing(test.before, test.records), test.after) << test.before;
  }
}

// An exact spelling wins over its case variants. "campus" names records 1 and 4 but not "Campus"
// at 0, while "sufficient" has no exact match and so falls back to "Sufficient".
TEST(MendPlanTest, ATypedWordNamesItsSpellingOrElseItsCaseVariants) {
  const std::string bytes =
      "0.0.1\nCampus 校园\ncampus 校区\nSufficient 足够的\ngive\u3000up 放弃\ncampus 校园";
  const ListLayout list = lay_out(bytes, ListEncoding::kUtf8);
  EXPECT_EQ(records_named(list, "campus"), (std::vector<std::size_t>{1, 4}));
  EXPECT_EQ(records_named(list, "Campus"), (std::vector<std::size_t>{0}));
  EXPECT_EQ(records_named(list, "sufficient"), (std::vector<std::size_t>{2}));
  // A phrase is typed with spaces, any number of them.
  EXPECT_EQ(records_named(list, "give up"), (std::vector<std::size_t>{3}));
  // The phrase is stored with U+3000 between its words, while the typed form may use any run of
  // spaces or tabs, trimmed at both ends.
  EXPECT_EQ(records_named(list, "  give \t up "), (std::vector<std::size_t>{3}));
  EXPECT_TRUE(records_named(list, "giveup").empty());
  // A meaning never names a record; only English is matched.
  EXPECT_TRUE(records_named(list, "校园").empty());
}

// Records 0, 2, 3 and 4 are present, Present, present and PRESENT. "n.礼物" occurs twice but is kept
// once, the senses joined in first-seen order.
TEST(MendPlanTest, DuplicatesJoinIntoTheFirstWithEachDistinctSenseOnce) {
  const std::string bytes =
      "0.0.1\r\npresent n.礼物\r\nbook 书\r\nPresent adj.出席的\r\npresent n.礼物\r\n"
      "PRESENT v.赠送\r\ncat 猫\r\n";
  const ListLayout list = lay_out(bytes, ListEncoding::kUtf8);
  const std::vector<DuplicateGroup> groups = duplicate_groups(list);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].records, (std::vector<std::size_t>{0, 2, 3, 4}));
  EXPECT_EQ(groups[0].meaning, "n.礼物；adj.出席的；v.赠送");
  // The first record keeps its own spelling "present" and takes the joined meaning. The other
  // three go with the whitespace before them, and CR LF stays throughout.
  EXPECT_EQ(deduped(bytes), "0.0.1\r\npresent n.礼物；adj.出席的；v.赠送\r\nbook 书\r\ncat 猫\r\n");
}

TEST(MendPlanTest, GroupsComeInListOrderAndSameRecordsJustGo) {
  // "b 乙" occurs three times, and "a 甲"/"A 甲" differ only in case. Both groups have a single
  // sense, so the later records simply go.
  const std::string bytes = "0.0.1\nb 乙\na 甲\nb 乙\nA 甲\nc 丙\nb 乙";
  EXPECT_EQ(deduped(bytes), "0.0.1\nb 乙\na 甲\nc 丙");
  const ListLayout list = lay_out(bytes, ListEncoding::kUtf8);
  const std::vector<DuplicateGroup> groups = duplicate_groups(list);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].records.front(), 0u);
  // Groups are ordered by their first record: b at 0, then a at 1.
  EXPECT_EQ(groups[1].records.front(), 1u);
  // A list with no repeated English yields no group, even when it ends in a word without its
  // meaning.
  EXPECT_TRUE(duplicate_groups(lay_out("0.0.1\na 甲\nb 乙\ntorn", ListEncoding::kUtf8)).empty());
}

TEST(MendPlanTest, AGbkListIsMatchedAndJoinedInGbk) {
  // 礼物 and 出席 in GBK, on a system whose own encoding is UTF-8.
  const std::string bytes = "0.0.1\r\npresent \xc0\xf1\xce\xef\r\nPresent \xb3\xf6\xcf\xaf\r\n";
  // The bytes are not valid UTF-8, so the list is taken as GBK even though own is UTF-8.
  const ListLayout list = lay_out(bytes, ListEncoding::kUtf8);
  EXPECT_EQ(list.encoding, ListEncoding::kGbk);
  EXPECT_EQ(utf8_of(list, list.records[0].chinese), "礼物");
  EXPECT_EQ(in_list_encoding(list, "出席"), "\xb3\xf6\xcf\xaf");
  // The joined meaning is written in GBK, separator included. The rest of the line, CR LF
  // included, is unchanged.
  EXPECT_EQ(deduped(bytes), "0.0.1\r\npresent \xc0\xf1\xce\xef\xa3\xbb\xb3\xf6\xcf\xaf\r\n");
  // ASCII alone is the system's own encoding.
  EXPECT_EQ(encoding_of("0.0.1\na b", ListEncoding::kGbk), ListEncoding::kGbk);
  // Non-ASCII text that is valid UTF-8 is taken as UTF-8 even when own is GBK.
  EXPECT_EQ(encoding_of("0.0.1\na 苹果", ListEncoding::kGbk), ListEncoding::kUtf8);
}

TEST(MendWordsTest, ARewriteKeepsTheBytesBeforeAsTheBackup) {
  MemoryDisk disk;
  const std::string before = "0.0.1\r\napple 苹果\r\nbook 书\r\n";
  disk.files["word.list"] = before;
  FakeScreen screen;
  // "apple" is present and "pear" is not. The command fails, yet apple still goes.
  const Outcome outcome = remove_words(disk, {"apple", "pear"}, screen);
  EXPECT_EQ(outcome.end, Outcome::End::kFailed);
  // The texts are the program's own encoding; the cases check them whole.
  EXPECT_NE(outcome.err.find("pear"), std::string::npos);
  EXPECT_EQ(disk.files["word.list"], "0.0.1\r\nbook 书\r\n");
  EXPECT_EQ(disk.files["word.list.bak"], before);
  EXPECT_NE(screen.shown.find("apple"), std::string::npos);
}

// The backup is written before the list. With word.list.bak read-only the first replace fails, so
// word.list is never reached.
TEST(MendWordsTest, AFailedWriteLeavesTheListAsItWas) {
  MemoryDisk disk;
  disk.files["word.list"] = "0.0.1\npresent 礼物\npresent 出席的";
  disk.read_only.insert("word.list.bak");
  FakeScreen screen;
  const Outcome outcome = dedupe_words(disk, ListWrite::kWrite, screen);
  EXPECT_EQ(outcome.end, Outcome::End::kFailed);
  EXPECT_EQ(disk.files["word.list"], "0.0.1\npresent 礼物\npresent 出席的");
}

TEST(MendWordsTest, AnEditChangesOnlyTheTokensItNames) {
  MemoryDisk disk;
  // Leading blanks, the tab, a trailing blank and the bare last word must all survive each edit.
  disk.files["word.list"] = "0.0.1\n  apple\t苹果 \nbook 书\ntorn";
  FakeScreen screen;
  const auto edit = [&disk, &screen](const std::string& word, WordChange change) {
    return edit_word(disk, word, change, screen);
  };
  // A nullopt English leaves the English token as it is; only the meaning's bytes are spliced.
  EXPECT_EQ(edit("apple", {std::nullopt, "苹果树"}).end, Outcome::End::kDone);
  EXPECT_EQ(disk.files["word.list"], "0.0.1\n  apple\t苹果树 \nbook 书\ntorn");
  // "APPLE" has no exact match, so it names apple through its case variant. The new English is
  // given as stored, with U+3000.
  EXPECT_EQ(edit("APPLE", {"give\u3000up", std::nullopt}).end, Outcome::End::kDone);
  EXPECT_EQ(disk.files["word.list"], "0.0.1\n  give\u3000up\t苹果树 \nbook 书\ntorn");
  // The English of another word is refused.
  EXPECT_EQ(edit("book", {"Give\u3000Up", std::nullopt}).end, Outcome::End::kFailed);
  // A last word without its meaning gets one.
  EXPECT_EQ(edit("torn", {std::nullopt, "撕破的"}).end, Outcome::End::kDone);
  // The bare last word gets a blank and its meaning inserted right after it.
  EXPECT_EQ(disk.files["word.list"], "0.0.1\n  give\u3000up\t苹果树 \nbook 书\ntorn 撕破的");
}
