// Lines of a plain-text list put together into entries: what each layout
// gives, and what is skipped, counted or refused.
#include "transfer/entry_lines.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

// What came of the lines, as text: "english=meaning|note|note", "-word" for a
// head word without meaning, "#" a heading, "_" a blank, "!N" a refusal at N.
std::vector<std::string> entries_of(const std::vector<const char*>& lines) {
  std::vector<std::string> out;
  EntryLines entry_lines(
      EntrySink{[&out](Entry& entry) {
                  std::string text = entry.english + "=" + entry.meaning;
                  for (const std::string& note : entry.notes) text += "|" + note;
                  out.push_back(text);
                },
                [&out](Entry& entry) { out.push_back("-" + entry.english); },
                [&out] { out.push_back("_"); }, [&out] { out.push_back("#"); },
                [&out](Refusal, long long line) { out.push_back("!" + std::to_string(line)); }});
  long long number = 0;
  for (const char* line : lines) entry_lines.take(++number, read_vocabulary_line(line));
  entry_lines.finish();
  return out;
}

TEST(EntryLinesTest, EachLayoutGivesTheEntriesMeant) {
  const struct {
    const char* layout;
    std::vector<const char*> lines;
    std::vector<std::string> entries;
  } cases[] = {
      {"a second sense on its own line",
       {"abandon vt. 放弃", "n. 放任，放纵", "able adj. 能够的"},
       {"abandon=vt. 放弃；n. 放任，放纵", "able=adj. 能够的"}},
      {"a wrapped meaning",
       {"comprehensive adj. 全面的；有理", "解力的", "— 2 —"},
       {"comprehensive=adj. 全面的；有理解力的", "#"}},
      {"a phone app's word book",
       {"abolish", "英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]", "vt. 废除", "", "give up", "放弃；投降"},
       {"_", "abolish=vt. 废除|英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]", "give\u3000up=放弃；投降"}},
      {"examples, the translation on the next line",
       {"benefit n. 好处", "Exercise will benefit you.", "锻炼对你有好处。",
        "例：a benefit 一项福利", "candidate n. 候选人"},
       {"benefit=n. 好处|Exercise will benefit you. 锻炼对你有好处。|例：a benefit 一项福利",
        "candidate=n. 候选人"}},
      // A blank line does not end the senses: a PDF copied as text may hold one between all lines.
      {"a title, then a word whose meaning is below it, a sense after a blank line",
       {"大学英语词汇", "Vocabulary", "n. 词汇", "", "adj. 词汇的"},
       {"#", "_", "vocabulary=n. 词汇；adj. 词汇的"}},
      {"a sense with no entry above it", {"n. 词汇", "apple 苹果"}, {"!1", "apple=苹果"}},
      {"a head word no meaning came under",
       {"abandon", "", "apple 苹果"},
       {"_", "-abandon", "apple=苹果"}},
      {"a Chinese line after a blank line is a title, not a meaning",
       {"apple 苹果", "", "二年级下册"},
       {"_", "apple=苹果", "#"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(entries_of(c.lines), c.entries);
  }
}

}  // namespace
