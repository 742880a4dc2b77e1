// word.known's text: read, a word added and one removed, hand edits kept.
#include "review/known_words.h"

#include "gtest/gtest.h"
#include "word_store/memory_disk.h"

namespace {

TEST(KnownWordsTest, ParsesWordsCommentsAndBadLines) {
  const KnownWords known = parse_known_words(
      "\xEF\xBB\xBF# mine\napple \xE8\x8B\xB9\xE6\x9E\x9C\r\n\n  big\none two three\n\xff x\n");
  ASSERT_EQ(known.words.size(), 2u);
  EXPECT_EQ(known.words[0].english, "apple");
  EXPECT_EQ(known.words[0].chinese, "\xE8\x8B\xB9\xE6\x9E\x9C");
  EXPECT_EQ(known.words[1].english, "big");
  EXPECT_EQ(known.words[1].chinese, "");
  EXPECT_EQ(known.bad_lines, (std::vector<int>{5, 6}));
}

// A run of spaces or a tab inside the English is stored as the one separator the expectations
// show. Removal matches that stored form, yet the line that stays keeps its spacing as it was
// written.
TEST(KnownWordsTest, APhraseWrittenWithPlainSpacesIsOneWord) {
  const std::string text =
      "give up \xE6\x94\xBE\xE5\xBC\x83\nlook  forward\tto \xE6\x9C\x9F\xE5\xBE\x85\n";
  const KnownWords known = parse_known_words(text);
  ASSERT_EQ(known.words.size(), 2u);
  EXPECT_EQ(known.words[0].english, "give\xE3\x80\x80up");
  EXPECT_EQ(known.words[0].chinese, "\xE6\x94\xBE\xE5\xBC\x83");
  EXPECT_EQ(known.words[1].english,
            "look\xE3\x80\x80"
            "forward\xE3\x80\x80to");
  EXPECT_TRUE(known.bad_lines.empty());
  int removed = 0;
  EXPECT_EQ(without_known_word(text, "give\xE3\x80\x80up", &removed),
            "look  forward\tto \xE6\x9C\x9F\xE5\xBE\x85\n");
  EXPECT_EQ(removed, 1);
}

TEST(KnownWordsTest, AddsAndRemovesKeepingTheRest) {
  std::string text = with_known_word("", "apple", "a");
  EXPECT_EQ(text.front(), '#');
  // The hand-written "big" has no line break after it, so one is put in before "cat c". The
  // comment heading the text and the hand edits stay as they were.
  text = with_known_word(text + "# by hand\nbig", "cat", "c");
  EXPECT_EQ(text.substr(text.find("# by hand")), "# by hand\nbig\ncat c\n");
  int removed = 0;
  // Two lines match: the one the first add wrote and the appended "apple" with no meaning. So
  // removed is 2, and big and cat are left.
  const std::string without = without_known_word(text + "apple\n", "apple", &removed);
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(without.substr(without.find("# by hand")), "# by hand\nbig\ncat c\n");
  EXPECT_EQ(parse_known_words(without).words.size(), 2u);
}

TEST(KnownWordsTest, WrittenWholeAndReadBack) {
  MemoryDisk disk;
  disk.files["word.list"] = "0.0.1\n";
  EXPECT_EQ(read_known_file(disk).status.kind, FileStatus::Kind::kMissing);
  std::string reason;
  // The first add makes the missing file. The second puts its line after the first, so "big"
  // parses second.
  ASSERT_TRUE(add_known_word(disk, "apple", "a", &reason));
  ASSERT_TRUE(add_known_word(disk, "big", "b", &reason));
  const KnownFile file = read_known_file(disk);
  EXPECT_EQ(file.status.kind, FileStatus::Kind::kOk);
  const KnownWords known = parse_known_words(file.text);
  ASSERT_EQ(known.words.size(), 2u);
  EXPECT_EQ(known.words[1].english, "big");
}

// A file past what is read is refused, never written back cut short.
TEST(KnownWordsTest, AFileTooLargeIsLeftWhole) {
  MemoryDisk disk;
  disk.files["word.list"] = "0.0.1\n";
  // Past 16 MiB, one block of lines repeated: built a line at a time, the
  // unoptimized test took seconds.
  std::string block;
  for (int i = 0; i < 4096; ++i) block += "word" + std::to_string(i) + " 词\n";
  std::string lines;
  while (lines.size() <= (std::size_t{1} << 24)) lines += block;
  disk.files["word.known"] = lines;
  std::string reason;
  // The add must fail without writing, so the file stays byte for byte, and a later read reports
  // kUnreadable rather than a shortened text.
  EXPECT_FALSE(add_known_word(disk, "apple", "a", &reason));
  EXPECT_EQ(disk.files["word.known"], lines);
  EXPECT_EQ(read_known_file(disk).status.kind, FileStatus::Kind::kUnreadable);
}

}  // namespace
