// Review sessions run on a disk in memory and a fake screen: everything the
// learner sees, what is typed echoed where it is read, and the answers
// word.history holds afterwards, in each direction and when the list goes
// away, turns read-only or the history cannot be written in the middle of a
// session.
#include "review/review_session.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/fake_screen.h"
#include "gtest/gtest.h"
#include "review/deck_loading.h"
#include "review/test_zones.h"
#include "text/test_texts.h"
#include "word_store/file_access.h"
#include "word_store/memory_disk.h"

namespace {

// The program's texts and word.list are in the list's own encoding: UTF-8,
// or GBK on Windows; these tests spell them in UTF-8.

constexpr Seconds kMorning = 1767254400;  // 2026-01-01T08:00:00Z

// The learner's days in UTC, whatever zone the tests run in.

// A Screen that changes the disk just before one of its reads, as another
// program might while the learner thinks.
class ChangingScreen final : public Screen {
 public:
  ChangingScreen(std::vector<std::string> typed, std::size_t change_before_read,
                 std::function<void()> change)
      : fake(std::move(typed)), change_before_(change_before_read), change_(std::move(change)) {}

  void say(std::string_view text) override { fake.say(text); }
  void say_utf8(std::string_view text) override { fake.say_utf8(text); }
  WordStatus read_line(std::string& holder) override {
    if (++reads_ == change_before_ && change_) change_();
    return fake.read_line(holder);
  }
  void progress(std::string_view line) override { fake.progress(line); }

  FakeScreen fake;

 private:
  std::size_t change_before_;
  std::function<void()> change_;
  std::size_t reads_ = 0;
};

struct Session {
  Outcome outcome;
  std::vector<std::string> spoken;
};

// One session of the list's words as a learner starting today would have it.
Session review(MemoryDisk& disk, Screen& screen, Direction direction) {
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  Session session;
  const Outcome loaded =
      load_deck(disk, table, direction, 0.9, kMorning, LearnerDays(utc), deck, summary);
  EXPECT_EQ(loaded.end, Outcome::End::kDone) << loaded.err;
  if (!deck) return session;
  const SessionPlan plan =
      plan_session(deck->words(), deck->days().day_of(kMorning), {20, 200}, summary.new_today);
  Hearing hearing;
  hearing.speak = [&session](std::string_view word) { session.spoken.emplace_back(word); };
  session.outcome =
      run_review(screen, disk, table.view(), *deck, plan, [] { return kMorning; }, hearing, {});
  return session;
}

struct DirectionCase {
  Direction direction;
  std::vector<std::string> typed;
  const char* screen;   // UTF-8, typed lines echoed
  const char* history;  // UTF-8
  std::vector<std::string> spoken;
};

TEST(ReviewSessionTest, AShortSessionInEachDirection) {
  const DirectionCase cases[] = {
      {Direction::kChineseToEnglish,
       {"", "", "", "", "apple", "BANANA", "cot", "orang", "Cat"},
       "复习（看中文写英文）：到期0个，新词4个\n"
       "输入英文后回车，不会可以直接回车，输入0结束\n"
       "(1/4) 新词：apple 苹果（记住后回车）\n\n"
       "(2/4) 新词：banana 香蕉（记住后回车）\n\n"
       "(3/4) 新词：cat 猫（记住后回车）\n\n"
       "(4/4) 新词：orange 橙子（记住后回车）\n\n"
       "(新词) 苹果\napple\n"
       "正确！2天后再复习\n"
       "(新词) 香蕉\nBANANA\n"
       "差一点：大小写不对，正确拼写：banana，1天后再复习\n"
       "(新词) 猫\ncot\n"
       "答错了，正确答案：cat，稍后再问\n"
       "(新词) 橙子\norang\n"
       "差一点：漏了第6个字母“e”，正确拼写：orange，1天后再复习\n"
       "(再问) 猫\nCat\n"
       "差一点：大小写不对，正确拼写：cat，1天后再复习\n"
       "本次复习：回答5次，4个单词中1个第一次就答对\n"
       "下次复习：2026-01-02 04:00（1天后）\n",
       "2026-01-01T08:00:00Z\tapple\t苹果\tce\t3\n"
       "2026-01-01T08:00:00Z\tbanana\t香蕉\tce\t2\tBANANA\n"
       "2026-01-01T08:00:00Z\tcat\t猫\tce\t1\tcot\n"
       "2026-01-01T08:00:00Z\torange\t橙子\tce\t2\torang\n"
       "2026-01-01T08:00:00Z\tcat\t猫\tce\t2\tCat\n",
       // Shown, and after each answer that ends a question.
       {"apple", "banana", "cat", "orange", "apple", "banana", "cat", "orange", "cat"}},
      {Direction::kEnglishToChinese,
       {"", "4", "", "1", "", "3", "", "0"},
       "复习（看英文想中文）：到期0个，新词4个\n"
       "回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束\n"
       "(1/4) apple\n\n"
       "中文：苹果\n4\n"
       "8天后再复习\n"
       "(2/4) banana\n\n"
       "中文：香蕉\n1\n"
       "稍后再问\n"
       "(3/4) cat\n\n"
       "中文：猫\n3\n"
       "2天后再复习\n"
       "(4/4) orange\n\n"
       "中文：橙子\n0\n"
       "本次复习：回答3次，3个单词中2个第一次就答对\n"
       "下次复习：2026-01-02 04:00（1天后）\n",
       "2026-01-01T08:00:00Z\tapple\t苹果\tec\t4\n"
       "2026-01-01T08:00:00Z\tbanana\t香蕉\tec\t1\n"
       "2026-01-01T08:00:00Z\tcat\t猫\tec\t3\n",
       // Heard as it is shown.
       {"apple", "banana", "cat", "orange"}},
      {Direction::kListen,
       {"", "", "", "", "apple", "cot", "", "", "orange"},
       "复习（听读音写英文）：到期0个，新词4个\n"
       "听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束\n"
       "(1/4) 新词：apple 苹果（记住后回车）\n\n"
       "(2/4) 新词：banana 香蕉（记住后回车）\n\n"
       "(3/4) 新词：cat 猫（记住后回车）\n\n"
       "(4/4) 新词：orange 橙子（记住后回车）\n\n"
       "(新词) 请听读音\napple\n"
       "正确！apple 苹果，2天后再复习\n"
       "(新词) 请听读音\ncot\n"
       "答错了，正确答案：banana 香蕉，稍后再问\n"
       "(新词) 请听读音\n\n"
       "再听一遍（再直接回车算不会）\n\n"
       "这个单词是：cat 猫，稍后再问\n"
       "(新词) 请听读音\norange\n"
       "正确！orange 橙子，2天后再复习\n"
       "(再问) 请听读音\n"
       "本次复习：回答4次，4个单词中2个第一次就答对\n"
       "下次复习：2026-01-02 04:00（1天后）\n",
       "2026-01-01T08:00:00Z\tapple\t苹果\tlisten\t3\n"
       "2026-01-01T08:00:00Z\tbanana\t香蕉\tlisten\t1\tcot\n"
       "2026-01-01T08:00:00Z\tcat\t猫\tlisten\t1\n"
       "2026-01-01T08:00:00Z\torange\t橙子\tlisten\t3\n",
       // Shown, asked, heard again, and again beside the spelling when missed.
       {"apple", "banana", "cat", "orange", "apple", "banana", "banana", "cat", "cat", "cat",
        "orange", "banana"}},
  };
  for (const DirectionCase& c : cases) {
    const std::string name(direction_name(c.direction));
    MemoryDisk disk;
    disk.files["word.list"] = local("0.0.1\napple 苹果\nbanana 香蕉\ncat 猫\norange 橙子\n");
    FakeScreen screen(c.typed);
    const Session session = review(disk, screen, c.direction);
    EXPECT_EQ(session.outcome.end, Outcome::End::kDone) << name;
    EXPECT_EQ(session.outcome.err, "") << name;
    EXPECT_EQ(screen.shown, local(c.screen)) << name;
    EXPECT_EQ(disk.files["word.history"], c.history) << name;
    EXPECT_EQ(session.spoken, c.spoken) << name;
  }
}

struct FailureCase {
  const char* name;
  std::function<void(MemoryDisk&)> change;
  const char* err;  // UTF-8
};

// The second answer cannot be kept: the session says so once, ends after its
// closing lines, and the history holds the first answer alone.
TEST(ReviewSessionTest, AnAnswerThatCannotBeKeptEndsTheSession) {
  constexpr int kError = EACCES;
  const std::string unwritable = "无法写入word.history（" +
                                 list_text_to_utf8(describe_file_error(kError)).value() +
                                 "），这次回答没有保存";
  const FailureCase cases[] = {
      {"the list deleted", [](MemoryDisk& disk) { disk.files.erase("word.list"); },
       "word.list已不在，这次回答没有保存"},
      {"the history made read-only",
       [](MemoryDisk& disk) {
         disk.read_only.insert("word.history");
         disk.failure_error = kError;
       },
       unwritable.c_str()},
  };
  for (const FailureCase& c : cases) {
    MemoryDisk disk;
    disk.files["word.list"] = local("0.0.1\napple 苹果\nbanana 香蕉\n");
    // Changed while the learner looks at the second word's meaning.
    ChangingScreen screen({"", "3", "", "3", "", "3"}, 4, [&] { c.change(disk); });
    const Session session = review(disk, screen, Direction::kEnglishToChinese);
    EXPECT_EQ(session.outcome.end, Outcome::End::kFailed) << c.name;
    EXPECT_EQ(session.outcome.err, local(c.err) + "\n") << c.name;
    EXPECT_EQ(screen.fake.shown, local("复习（看英文想中文）：到期0个，新词2个\n"
                                       "回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束\n"
                                       "(1/2) apple\n\n"
                                       "中文：苹果\n3\n"
                                       "2天后再复习\n"
                                       "(2/2) banana\n\n"
                                       "中文：香蕉\n3\n"
                                       "本次复习：回答1次，1个单词中1个第一次就答对\n"
                                       "下次复习：2026-01-03 04:00（2天后）\n"))
        << c.name;
    EXPECT_EQ(disk.files["word.history"], "2026-01-01T08:00:00Z\tapple\t苹果\tec\t3\n") << c.name;
  }
}

// Review only reads word.list: a list made read-only mid-session keeps every
// answer coming.
TEST(ReviewSessionTest, AListMadeReadOnlyStillTakesAnswers) {
  MemoryDisk disk;
  disk.files["word.list"] = local("0.0.1\napple 苹果\nbanana 香蕉\n");
  ChangingScreen screen({"", "3", "", "1"}, 3, [&disk] {
    disk.read_only.insert("word.list");
    disk.failure_error = EACCES;
  });
  const Session session = review(disk, screen, Direction::kEnglishToChinese);
  EXPECT_EQ(session.outcome.end, Outcome::End::kDone);
  EXPECT_EQ(session.outcome.err, "");
  EXPECT_EQ(disk.files["word.history"],
            "2026-01-01T08:00:00Z\tapple\t苹果\tec\t3\n"
            "2026-01-01T08:00:00Z\tbanana\t香蕉\tec\t1\n");
  EXPECT_EQ(disk.files["word.list"], local("0.0.1\napple 苹果\nbanana 香蕉\n"));
}

}  // namespace
