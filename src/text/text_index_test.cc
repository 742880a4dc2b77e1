// The index of texts: every entry with a text is found, in the order added,
// and no other; a tag that agrees is not taken for the text; growing loses
// nothing and keeps the order.
#include "text/text_index.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

// Entries numbered by their place in texts, each under the hash given.
struct Filed {
  std::vector<std::string> texts;
  TextIndex index;
  mutable int compared = 0;  // how often an entry's text was asked for

  void add(std::string text, std::uint64_t hash) {
    index.add(hash, static_cast<TextIndex::Entry>(texts.size()));
    texts.push_back(std::move(text));
  }
  void add(const std::string& text) { add(text, text_hash(text)); }

  std::vector<TextIndex::Entry> each(const HashedText& text) const {
    std::vector<TextIndex::Entry> found;
    index.each(
        text,
        [this](std::size_t entry) -> std::string_view {
          ++compared;
          return texts[entry];
        },
        [&](TextIndex::Entry entry) {
          found.push_back(entry);
          return true;
        });
    return found;
  }
  std::optional<TextIndex::Entry> find(const HashedText& text) const {
    return index.find(text, [this](std::size_t entry) -> std::string_view { return texts[entry]; });
  }
};

using Entries = std::vector<TextIndex::Entry>;

TEST(TextIndexTest, FindsEveryEntryWithTheTextInTheOrderAdded) {
  const std::uint64_t apple = text_hash("apple");
  Filed filed;
  filed.add("apple");                 // 0
  filed.add("pear");                  // 1
  filed.add("apple");                 // 2
  filed.add("plum", apple);           // 3: the tag and the slot of apple's
  filed.add("");                      // 4
  filed.add(std::string("a\0b", 3));  // 5
  filed.add("apple");                 // 6
  const struct {
    const char* name;
    HashedText text;
    Entries entries;
  } kCases[] = {
      {"three of one text", hashed_text("apple"), {0, 2, 6}},
      {"one", hashed_text("pear"), {1}},
      {"filed under another's hash", {"plum", apple}, {3}},
      {"the tag agrees, the text not", {"apples", apple}, {}},
      {"the tag agrees, a prefix", {"appl", apple}, {}},
      {"none", hashed_text("peach"), {}},
      {"case counts", hashed_text("Apple"), {}},
      {"the empty text", hashed_text(""), {4}},
      {"a NUL byte within", hashed_text(std::string_view("a\0b", 3)), {5}},
      {"cut at the NUL byte", hashed_text("a"), {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filed.each(c.text), c.entries);
    const std::optional<TextIndex::Entry> first = filed.find(c.text);
    if (c.entries.empty()) {
      EXPECT_EQ(first, std::nullopt);
    } else {
      EXPECT_EQ(first, c.entries.front());
    }
  }
  EXPECT_EQ(TextIndex().find(hashed_text(""), [](std::size_t) { return std::string_view(); }),
            std::nullopt);
}

TEST(TextIndexTest, AVisitThatSaysStopEndsTheSearch) {
  Filed filed;
  for (int i = 0; i < 5; ++i) filed.add("same");
  Entries seen;
  filed.index.each(
      hashed_text("same"),
      [&](std::size_t entry) -> std::string_view { return filed.texts[entry]; },
      [&](TextIndex::Entry entry) {
        seen.push_back(entry);
        return seen.size() < 2;
      });
  EXPECT_EQ(seen, (Entries{0, 1}));
}

TEST(TextIndexTest, OnlyAnEntryWhoseTagAgreesHasItsTextCompared) {
  // Five entries that start in one slot whatever the table's size (their
  // hashes differ above bit 20 alone), each with a tag of its own.
  Filed filed;
  for (std::uint64_t i = 1; i <= 5; ++i) filed.add("word" + std::to_string(i), 7 + (i << 20));
  EXPECT_EQ(filed.each({"word0", 7}), Entries{});
  EXPECT_EQ(filed.compared, 0);
  EXPECT_EQ(filed.each({"word3", 7 + (3 << 20)}), Entries{2});
  EXPECT_EQ(filed.compared, 1);
  // Bits above the tag's 32 are not compared: the texts are.
  EXPECT_EQ(filed.each({"word0", 7 + (3 << 20) + (1ULL << 40)}), Entries{});
  EXPECT_EQ(filed.compared, 2);
}

TEST(TextIndexTest, GrowingKeepsEveryEntryAndTheOrderOfOneText) {
  // A text whose chain starts in the last slot, whatever the table's size,
  // runs on past the end: the table grows many times with it so.
  const std::uint64_t last = 0xffffffff;
  Filed filed;
  Entries same;
  for (int i = 0; i < 30000; ++i) {
    if (i % 1000 == 0) {
      same.push_back(static_cast<TextIndex::Entry>(filed.texts.size()));
      filed.add("same", last);
    }
    filed.add("w" + std::to_string(i));
  }
  EXPECT_EQ(filed.each({"same", last}), same);
  for (std::size_t entry = 0; entry < filed.texts.size(); ++entry) {
    if (filed.texts[entry] == "same") continue;
    ASSERT_EQ(filed.each(hashed_text(filed.texts[entry])),
              Entries{static_cast<TextIndex::Entry>(entry)})
        << filed.texts[entry];
  }
  EXPECT_EQ(filed.find(hashed_text("w30000")), std::nullopt);
}

}  // namespace
