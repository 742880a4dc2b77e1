// The dictionary reader on the fixture file and on damaged copies in memory,
// the stored meaning, the close spellings and where the file is looked for.
#include "dictionary/dictionary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dictionary/close_spellings.h"
#include "dictionary/dictionary_location.h"
#include "dictionary/entry_text.h"
#include "text/encoding.h"
#include "word_store/memory_disk.h"

namespace {

// Reads the fixture in binary so its bytes reach the reader unchanged, as the header's size check
// needs.
std::string fixture() {
  std::ifstream in(QUILLBEE_SOURCE_DIR "/tests/dictionary/fixture-dictionary.txt",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each call replaces the in-memory file of the same name, so one disk can serve several texts.
std::unique_ptr<Dictionary> open_text(MemoryDisk& disk, const std::string& text,
                                      FileStatus* status) {
  disk.files["d.txt"] = text;
  return Dictionary::open(disk, "d.txt", status);
}

// Every word each_entry yields must be found by find as exactly one entry of that spelling, which
// runs the binary search at every key of the fixture.
TEST(Dictionary, FindsEveryWordOfTheFileAndNoOther) {
  MemoryDisk disk;
  FileStatus status;
  const std::string text = fixture();
  std::unique_ptr<Dictionary> dictionary = open_text(disk, text, &status);
  ASSERT_EQ(status.kind, FileStatus::Kind::kOk);
  std::vector<std::string> words;
  ASSERT_TRUE(dictionary->each_entry(
      [&words](const DictionaryLine& entry) { words.emplace_back(entry.word); }));
  ASSERT_EQ(words.size(), 32u);
  for (const std::string& word : words) {
    DictionaryFind found;
    ASSERT_TRUE(dictionary->find(word, found));
    ASSERT_EQ(found.entries.size(), 1u) << word;
    EXPECT_EQ(found.entries.front().word, word);
  }
  // Absent keys include the empty key, one holding a tab, and a byte no key holds; each must read
  // without failing and return nothing.
  for (const char* absent : {"", "aa", "abandom", "zzz", "abandon\t", "zebrass", "\xff"}) {
    DictionaryFind found;
    ASSERT_TRUE(dictionary->find(absent, found));
    EXPECT_TRUE(found.entries.empty() && found.inflections.empty()) << absent;
  }
}

TEST(Dictionary, ReadsAnEntryAndTheHeadWordOfAForm) {
  MemoryDisk disk;
  FileStatus status;
  std::unique_ptr<Dictionary> dictionary = open_text(disk, fixture(), &status);
  DictionaryFind found;
  // Upper case still finds the entry, since find lowers the key but returns the spelling as
  // stored.
  ASSERT_TRUE(dictionary->find("CHINA", found));
  ASSERT_EQ(found.entries.size(), 1u);
  EXPECT_EQ(found.entries[0].word, "China");
  EXPECT_EQ(found.entries[0].ipa, "ˈtʃainə");
  // The books' and the forms' names are the program's own text (GBK on Windows).
  EXPECT_EQ(book_names(found.entries[0].books), utf8_to_list_text("中考 高考").value_or("?"));
  // find clears found first, so the entries of the previous lookup do not carry over.
  ASSERT_TRUE(dictionary->find("abandoned", found));
  ASSERT_EQ(found.inflections.size(), 1u);
  EXPECT_EQ(found.inflections[0].head, "abandon");
  EXPECT_EQ(inflection_names(found.inflections[0].kinds),
            utf8_to_list_text("过去式/过去分词").value_or("?"));
}

// Two parts of speech with three meanings each; spaces and field labels are dropped, and the parts
// are joined by a full-width semicolon.
TEST(Dictionary, StoredMeaningTakesTwoPartsOfSpeechAndThreeMeaningsEach) {
  DictionaryEntry entry;
  entry.lines = {"vt. 放弃,抛弃,遗弃,使屈从", "n. 放任,无拘束,狂热", "vi. 离开"};
  EXPECT_EQ(stored_meaning(entry), "vt.放弃,抛弃,遗弃；n.放任,无拘束,狂热");
  entry.lines = {"[经] 委付,废弃", "n. 腹部(人,动物)；肚子; 下腹", "[医] 腹"};
  EXPECT_EQ(stored_meaning(entry), "n.腹部(人,动物),肚子,下腹");
  entry.lines = {"第一个字母 A; 一个; 第一的; 第四"};
  EXPECT_EQ(stored_meaning(entry), "第一个字母A,一个,第一的");
  // A field label before a meaning is left out; brackets that are part of it stay.
  entry.lines = {"n. [律] 判决,宣判,[计]句子,[美]兵", "v. [美]；宣判", "a. [医]脱水的"};
  EXPECT_EQ(stored_meaning(entry), "n.判决,宣判,句子；v.[美],宣判");
  // Only field-label lines ("funding", "rainforest"): the first, its label left out.
  entry.lines = {"[经] 债务转期", "[计] 基金"};
  EXPECT_EQ(stored_meaning(entry), "债务转期");
  entry.lines = {"[医]"};
  EXPECT_EQ(stored_meaning(entry), "[医]");
  entry.lines = {"[计] 累加器", "n. 瓶子[玻璃的]"};
  EXPECT_EQ(stored_meaning(entry), "n.瓶子[玻璃的]");
}

TEST(Dictionary, AFileOfAnotherSizeOrShapeIsDamaged) {
  const std::string text = fixture();
  // An empty file, one cut inside the header, one without its last break, one with an extra line,
  // and one whose magic names another version.
  const std::vector<std::string> damaged = {"", text.substr(0, 40), text.substr(0, text.size() - 1),
                                            text + "x\n",
                                            "quillbee-dictionary 2" + text.substr(21)};
  for (const std::string& bad : damaged) {
    MemoryDisk disk;
    FileStatus status;
    EXPECT_EQ(open_text(disk, bad, &status), nullptr);
    EXPECT_EQ(status.kind, FileStatus::Kind::kDamaged);
  }
  // A name that is not on the disk gives kMissing, not damaged.
  MemoryDisk disk;
  FileStatus status;
  EXPECT_EQ(Dictionary::open(disk, "none.txt", &status), nullptr);
  EXPECT_EQ(status.kind, FileStatus::Kind::kMissing);
  // A line spoilt inside a file of the right size shows when it is read.
  std::string spoilt = text;
  // Turning the tab before abandon's meanings into a space leaves five fields. The size stays the
  // same, so open succeeds and only reading the line fails.
  spoilt[spoilt.find("\tvt. 放弃")] = ' ';
  std::unique_ptr<Dictionary> dictionary = open_text(disk, spoilt, &status);
  ASSERT_NE(dictionary, nullptr);
  DictionaryFind found;
  EXPECT_FALSE(dictionary->find("abandon", found));
  // The spoilt line also stops the pass over every entry.
  EXPECT_FALSE(dictionary->each_entry([](const DictionaryLine&) {}));
}

TEST(Dictionary, CloseSpellingsAreTheNearestAndMostFrequent) {
  // Swapping the neighbours "an" to "na" counts as one edit.
  EXPECT_EQ(spelling_distance("abandon", "abnadon", 2), 1);
  // Three edits exceed the limit of 2, which comes back as limit+1.
  EXPECT_EQ(spelling_distance("zebra", "zeal", 2), 3);
  MemoryDisk disk;
  FileStatus status;
  std::unique_ptr<Dictionary> dictionary = open_text(disk, fixture(), &status);
  // Only three words lie within two edits, so asking for five gives three; "take" needs two
  // changes and comes after the one-edit words.
  EXPECT_EQ(close_spellings(*dictionary, "banke", 5),
            (std::vector<std::string>{"bank", "banker", "take"}));
  // A count of one keeps only the first word after sorting.
  EXPECT_EQ(close_spellings(*dictionary, "banke", 1), (std::vector<std::string>{"bank"}));
}

TEST(Dictionary, IsLookedForBesideTheProgramThenInShare) {
  EXPECT_EQ(dictionary_candidates(nullptr, "/usr/bin/"),
            (std::vector<std::string>{"/usr/bin/quillbee-dictionary.txt",
                                      "/usr/bin/../share/quillbee/quillbee-dictionary.txt"}));
  // An empty variable counts as unset, and the folder is joined as given, its own separator kept
  // and "../share" added with forward slashes.
  EXPECT_EQ(dictionary_candidates("", "C:\\词典\\"),
            (std::vector<std::string>{"C:\\词典\\quillbee-dictionary.txt",
                                      "C:\\词典\\../share/quillbee/quillbee-dictionary.txt"}));
  EXPECT_EQ(dictionary_candidates("my.txt", "/usr/bin/"), (std::vector<std::string>{"my.txt"}));
}

}  // namespace
