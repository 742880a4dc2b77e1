// `quillbee review`: one session of spaced repetition. Due words come first,
// most overdue first and at most the session's maximum, then new words in
// list order; a word answered wrong comes back after the others until it is
// answered right. In ce and listen a new word is first shown, then asked
// after a few other questions. Every answer is in word.history before the
// next question is asked. In listen the English is heard, never shown before
// it is answered, but for a new word being shown.
#include "review/review_session.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "console/console.h"
#include "review/english_shown.h"
#include "review/known_words.h"
#include "review/typed_grading.h"
#include "review/word_lookup.h"
#include "review/word_notes_shown.h"
#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"
#include "word_store/word_table.h"

namespace {

// How long until a learner's day, as a learner would say it.
std::string days_until(Day from, Day to) { return std::to_string(to - from) + "天后"; }

std::string list_text(std::string_view utf8) { return utf8_to_list_text(utf8).value_or("?"); }

// A word of the list as review shows it: control characters as '?'.
std::string shown(const std::string& list_word) { return printable(list_word); }

const TypedGrade kWrong{kAgain, Miss::kNone, 0, ""};

// A new word once shown is asked after this many other questions, when the
// session has them.
constexpr std::size_t kAskedAfterShown = 3;

// What marks a word known instead of answering it, typed (UTF-8) with or
// without a Chinese input method.
bool marks_known(std::string_view typed) { return typed == "!" || typed == u8"！"; }

class Session {
 public:
  Session(Disk& disk, const TableView& table, Deck& deck, Direction direction,
          const ReviewPace& pace, const std::function<Seconds()>& clock, Seconds now, int new_today,
          const Hearing& hearing, const WordPhonetics& phonetics,
          const std::vector<std::size_t>* mistakes)
      : disk_(disk),
        table_(table),
        deck_(deck),
        direction_(direction),
        lookup_(deck.lookup()),
        clock_(clock),
        hearing_(hearing),
        phonetics_(phonetics),
        notes_(read_word_notes(disk)),
        mistakes_(mistakes != nullptr) {
    if (mistakes != nullptr) {
      due_total_ = due_count_ = static_cast<int>(mistakes->size());
      for (const std::size_t i : *mistakes) queue_.push_back({i, Asked::kFirst});
      return;
    }
    std::vector<std::size_t> due;
    std::vector<std::size_t> fresh;
    const std::size_t new_room = static_cast<std::size_t>(std::max(0, pace.new_limit - new_today));
    const std::vector<DeckWord>& words = deck.words();
    const Day today = deck.days().day_of(now);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].known) continue;
      if (words[i].card.reviewed) {
        if (words[i].card.due_day <= today) due.push_back(i);
      } else if (fresh.size() < new_room) {
        fresh.push_back(i);
      }
    }
    // Of the words due on one day, the one answered longest ago first.
    std::stable_sort(due.begin(), due.end(), [&words](std::size_t a, std::size_t b) {
      const Card& x = words[a].card;
      const Card& y = words[b].card;
      return x.due_day != y.due_day ? x.due_day < y.due_day : x.last_review < y.last_review;
    });
    due_total_ = static_cast<int>(due.size());
    if (due.size() > static_cast<std::size_t>(pace.max_due)) {
      due.resize(static_cast<std::size_t>(pace.max_due));
    }
    due_count_ = static_cast<int>(due.size());
    new_count_ = static_cast<int>(fresh.size());
    for (const std::size_t i : due) queue_.push_back({i, Asked::kFirst});
    for (const std::size_t i : fresh) queue_.push_back({i, Asked::kFirst});
  }

  Outcome run() {
    introduce();
    Outcome outcome;
    int number = 0;
    while (!queue_.empty()) {
      const Question question = queue_.front();
      queue_.pop_front();
      if (question.asked == Asked::kFirst) ++number;
      DeckWord& word = deck_.words()[question.word];
      if (question.asked == Asked::kFirst && is_taught(word)) {
        const bool taught = teach(question.word, number);
        if (silent_) return silenced(outcome);
        if (!taught) break;
        continue;
      }
      ask(question.word, question.asked, number);
      if (silent_) return silenced(outcome);
      Answer answer = session_ended();
      switch (direction_) {
        case Direction::kChineseToEnglish:
          answer = typed_answer(question.word);
          if (!answer.ended) hear(word);
          break;
        case Direction::kEnglishToChinese:
          answer = recalled_answer(word);
          break;
        case Direction::kListen:
          answer = typed_answer(question.word);
          break;
      }
      if (answer.ended) break;
      if (answer.known) {
        mark_known(question.word);
        continue;
      }
      if (!keep(word, answer, &outcome)) break;
      if (question.asked != Asked::kAgain) {
        ++asked_;
        if (answer.grade >= kGood) ++right_first_;
      }
      if (answer.gave_up) {
        say("这个单词是：");
        say_word_and_meaning(word);
        say("，");
      } else if (direction_ != Direction::kEnglishToChinese) {
        tell_typed_grade(word, answer);
      }
      if (answer.grade == kAgain) {
        queue_.push_back({question.word, Asked::kAgain});
        say("稍后再问");
      } else {
        say(days_until(deck_.days().day_of(answer.time), word.card.due_day));
        say("再复习");
      }
      line_end();
      if (direction_ != Direction::kEnglishToChinese) say_notes(word);
      // Missed by ear: heard again beside its spelling.
      if (direction_ == Direction::kListen && answer.grade < kGood) hear(word);
    }
    conclude();
    return outcome;
  }

 private:
  enum class Asked {
    kFirst,
    kAgain,  // asked before in this session and answered wrong
    kShown,  // new, shown before in this session and not answered yet
  };

  struct Question {
    std::size_t word;
    Asked asked;
  };

  struct Answer {
    bool ended;
    Grade grade;
    Seconds time;
    TypedGrade typed;  // for a typed answer: how it was graded
    // What was typed (UTF-8), kept in the history when it was not right.
    std::string text;
    // Another word of the list that was typed, a confusion; -1 for none.
    long long confused;
    bool gave_up;  // in listen: Enter twice instead of an answer
    bool known;    // `!` instead of an answer: not graded, never asked again
  };

  // No sound is coming in listen: nothing can be asked, and nothing was.
  Outcome silenced(Outcome& outcome) const {
    outcome.fail(Outcome::End::kFailed, *silent_);
    return outcome;
  }

  void introduce() {
    switch (direction_) {
      case Direction::kChineseToEnglish:
        say("复习（看中文写英文）：");
        break;
      case Direction::kEnglishToChinese:
        say("复习（看英文想中文）：");
        break;
      case Direction::kListen:
        say("复习（听读音写英文）：");
        break;
    }
    if (mistakes_) {
      say("错题");
      say_number(due_count_);
      say("个");
      line_end();
      if (!queue_.empty()) say_how_to_answer();
      return;
    }
    say("到期");
    say_number(due_total_);
    if (due_total_ > due_count_) {
      say("个（这次复习其中");
      say_number(due_count_);
      say("个）");
    } else {
      say("个");
    }
    say("，新词");
    say_number(new_count_);
    say("个");
    line_end();
    if (!queue_.empty()) say_how_to_answer();
  }

  void say_how_to_answer() {
    switch (direction_) {
      case Direction::kChineseToEnglish:
        say("输入英文后回车，不会可以直接回车，输入0结束");
        break;
      case Direction::kEnglishToChinese:
        say("回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束");
        break;
      case Direction::kListen:
        say("听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束");
        break;
    }
    line_end();
  }

  // In ce and listen a word never answered is shown before it is asked: its
  // first answer is then no forced blank.
  bool is_taught(const DeckWord& word) const {
    return direction_ != Direction::kEnglishToChinese && !word.card.reviewed;
  }

  // Shows (and sounds) a new word, and puts it back in the queue a few
  // questions later (or marks it known at a "!"); false when the learner
  // ended the session instead.
  bool teach(std::size_t index, int number) {
    const DeckWord& word = deck_.words()[index];
    say("(");
    say_number(number);
    say("/");
    say_number(due_count_ + new_count_);
    say(") 新词：");
    say(english_shown(table_[word.slot].english));
    say_phonetics(word);
    say(" ");
    say(shown(table_[word.slot].chinese));
    say("（记住后回车）");
    line_end();
    say_notes(word);
    hear(word);
    std::string line;
    const WordStatus status = read_line(line);
    if (silent_ || is_stop(status, line)) return false;
    // A new word the learner already knows is struck out here, as at a
    // question; the word that is itself "!" is only being copied.
    const std::string typed = list_text_to_utf8(line).value_or("");
    if (status == WordStatus::kWord && marks_known(typed) && typed != word.english) {
      mark_known(index);
      return true;
    }
    const std::size_t later = std::min(kAskedAfterShown, queue_.size());
    queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(later), {index, Asked::kShown});
    return true;
  }

  void ask(std::size_t index, Asked asked, int number) {
    const DeckWord& word = deck_.words()[index];
    if (asked == Asked::kAgain) {
      say("(再问) ");
    } else if (asked == Asked::kShown) {
      say("(新词) ");
    } else {
      say("(");
      say_number(number);
      say("/");
      say_number(due_count_ + new_count_);
      say(") ");
    }
    const ::word& entry = table_[word.slot];
    switch (direction_) {
      case Direction::kChineseToEnglish:
        say(shown(entry.chinese));
        // A meaning several words share says which of them is asked.
        if (lookup_.meaning_shared(index)) {
          const WordOutline outline = outline_of(word.english);
          say("（");
          say(shown(list_text(outline.first)));
          say("…，");
          say_number(outline.characters);
          say("个字母）");
        }
        break;
      case Direction::kEnglishToChinese:
        say(english_shown(entry.english));
        say_phonetics(word);
        hear(word);
        break;
      case Direction::kListen:
        say("请听读音");
        hear(word);
        break;
    }
    line_end();
  }

  // The word's phonetics and examples, with its answer.
  void say_notes(const DeckWord& word) {
    for (const std::string& line : notes_shown(notes_, word.english)) {
      say(line);
      line_end();
    }
  }

  void hear(const DeckWord& word) {
    if (!hearing_.speak) return;
    hearing_.speak(word.english);
    if (!heard_ && hearing_.silence) silent_ = hearing_.silence();
    heard_ = true;
  }

  // A word heard in listen that the learner typed as another word of the
  // list that sounds the same: not wrong, the learner could not tell.
  bool sounds_alike(const DeckWord& word, std::size_t typed) const {
    return direction_ == Direction::kListen && hearing_.sound_alike &&
           hearing_.sound_alike(word.english, deck_.words()[typed].english);
  }

  // " /əˈbændən/" after the English, when the dictionary knows the word and
  // the console's encoding can show it.
  void say_phonetics(const DeckWord& word) {
    if (!phonetics_) return;
    const std::string ipa = phonetics_(word.english);
    if (ipa.empty()) return;
    // As UTF-8: a Windows console shows the IPA although GBK lacks it.
    say(" /");
    say_utf8(printable_utf8(ipa));
    say("/");
  }

  // Once answered in listen, the word is shown with its meaning.
  void say_word_and_meaning(const DeckWord& word) {
    say(english_shown(table_[word.slot].english));
    say_phonetics(word);
    if (direction_ == Direction::kListen) {
      say(" ");
      say(shown(table_[word.slot].chinese));
    }
  }

  // 0 or the end of input: the session ends, every earlier answer kept.
  static Answer session_ended() { return {true, kAgain, 0, kWrong, "", -1, false, false}; }
  static Answer marked_known() { return {false, kAgain, 0, kWrong, "", -1, false, true}; }

  static bool is_stop(WordStatus status, const std::string& line) {
    return status == WordStatus::kEnded || (status == WordStatus::kWord && line == "0");
  }

  Answer typed_answer(std::size_t index) {
    const DeckWord& word = deck_.words()[index];
    std::string line;
    // In listen an empty line hears the word again and a second one in a
    // row gives up; nothing else can be typed without being graded.
    const bool listening = direction_ == Direction::kListen;
    bool heard_again = false;
    while (true) {
      const WordStatus status = read_line(line);
      // 0 answers a word that is "0"; anywhere else it ends the session.
      if (is_stop(status, line) && !(status == WordStatus::kWord && word.english == "0")) {
        return session_ended();
      }
      if (listening && status == WordStatus::kWord && line.empty()) {
        if (heard_again) return {false, kAgain, answer_time(), kWrong, "", -1, true, false};
        heard_again = true;
        say("再听一遍（再直接回车算不会）");
        line_end();
        hear(word);
        continue;
      }
      // An answer too long to keep is simply wrong.
      const std::optional<std::string> typed =
          status == WordStatus::kWord ? list_text_to_utf8(line) : std::nullopt;
      if (!typed) return {false, kAgain, answer_time(), kWrong, "", -1, false, false};
      // A word that is itself "!" is answered by it, as the word 0 by 0.
      if (marks_known(*typed) && *typed != word.english) return marked_known();
      // A phrase is typed with plain spaces, as many as the learner likes.
      const std::string answer = phrase_stored(*typed);
      const TypedMatch match = lookup_.match(index, answer);
      if (match.kind == TypedMatch::kSameMeaning && !listening) {
        // Not wrong, just not the word asked: the same question waits again.
        say("你写的 ");
        say(shown(line));
        say(" 也是这个意思，请写另一个单词");
        line_end();
        continue;
      }
      const bool other_word =
          match.kind == TypedMatch::kOtherWord || match.kind == TypedMatch::kSameMeaning;
      if (other_word && sounds_alike(word, match.word)) {
        // The learner heard right; the same question waits again.
        const ::word& other = table_[deck_.words()[match.word].slot];
        say("你写的 ");
        say(english_shown(other.english));
        say("（");
        say(shown(other.chinese));
        say("）读音相同，请写另一个单词");
        line_end();
        continue;
      }
      // In listen no meaning was shown, so a word sharing it is one misheard.
      if (other_word) {
        return {false, kAgain, answer_time(), kWrong, *typed, static_cast<long long>(match.word),
                false, false};
      }
      const TypedGrade grade = grade_typed(answer, word.english);
      return {false, grade.grade, answer_time(), grade, grade.grade == kGood ? "" : *typed,
              -1,    false,       false};
    }
  }

  // In listen the word, now answered, is shown even when it was right.
  void tell_typed_grade(const DeckWord& word, const Answer& answer) {
    const TypedGrade& grade = answer.typed;
    if (grade.grade == kGood) {
      say("正确！");
      if (direction_ == Direction::kListen) {
        say_word_and_meaning(word);
        say("，");
      }
      return;
    }
    if (grade.grade == kAgain) {
      say("答错了，");
      if (answer.confused >= 0) {
        // Which word it was, so the learner sees the two side by side.
        const ::word& other = table_[deck_.words()[static_cast<std::size_t>(answer.confused)].slot];
        say("你写的是 ");
        say(english_shown(other.english));
        say("（");
        say(shown(other.chinese));
        say("），");
      }
      say("正确答案：");
      say_word_and_meaning(word);
      say("，");
      return;
    }
    say("差一点：");
    switch (grade.miss) {
      case Miss::kLetterCase:
        say("大小写不对");
        break;
      case Miss::kWrongLetter:
        say("第");
        say_number(grade.position);
        say("个字母应是“");
        say(shown(list_text(grade.letter)));
        say("”");
        break;
      case Miss::kMissingLetter:
        say("漏了第");
        say_number(grade.position);
        say("个字母“");
        say(shown(list_text(grade.letter)));
        say("”");
        break;
      case Miss::kExtraLetter:
        say("第");
        say_number(grade.position);
        say("个字母“");
        say(shown(list_text(grade.letter)));
        say("”是多余的");
        break;
      case Miss::kNone:
        break;
    }
    say("，正确拼写：");
    say_word_and_meaning(word);
    say("，");
  }

  Answer recalled_answer(const DeckWord& word) {
    std::string line;
    // The go-ahead to show the meaning: whatever is typed is fine.
    const WordStatus first = read_line(line);
    if (is_stop(first, line)) return session_ended();
    if (first == WordStatus::kWord && marks_known(list_text_to_utf8(line).value_or(""))) {
      return marked_known();
    }
    say("中文：");
    say(shown(table_[word.slot].chinese));
    line_end();
    say_notes(word);
    while (true) {
      const WordStatus status = read_line(line);
      if (is_stop(status, line)) return session_ended();
      if (status == WordStatus::kWord && line.size() == 1 && line[0] >= '1' && line[0] <= '4') {
        const Grade grade = static_cast<Grade>(line[0] - '0');
        return {false, grade, answer_time(), {grade, Miss::kNone, 0, ""}, "", -1, false, false};
      }
      if (status == WordStatus::kWord && marks_known(list_text_to_utf8(line).value_or(""))) {
        return marked_known();
      }
      say("请输入1到4（0结束）");
      line_end();
    }
  }

  Seconds answer_time() const { return clock_(); }

  // Known from now on: not asked again in this session, nor in any direction
  // by later ones.
  void mark_known(std::size_t index) {
    DeckWord& word = deck_.words()[index];
    word.known = true;
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [index](const Question& q) { return q.word == index; }),
                 queue_.end());
    std::string reason;
    if (add_known_word(disk_, word.english, word.chinese, &reason)) {
      say("已标记为认识，以后不再复习：");
      say(english_shown(table_[word.slot].english));
    } else {
      say("无法保存到word.known（" + reason + "），这次不再问这个单词");
    }
    line_end();
  }

  // Writes the answer to the history and applies it; false (failing *outcome)
  // when it could not be kept.
  bool keep(DeckWord& word, const Answer& answer, Outcome* outcome) {
    const HistoryEntry entry{answer.time, word.english, word.chinese,
                             direction_,  answer.grade, answer.text};
    const HistoryAppend appended = append_history(disk_, entry);
    switch (appended.outcome) {
      case HistoryAppend::kAppended:
        break;
      case HistoryAppend::kListGone:
        outcome->fail(Outcome::End::kFailed, "word.list已不在，这次回答没有保存");
        return false;
      case HistoryAppend::kFailed:
        outcome->fail(Outcome::End::kFailed,
                      std::string(appended.file) == kHistoryName
                          ? "无法写入word.history（" + appended.reason + "），这次回答没有保存"
                          : "无法锁定word.list（" + appended.reason + "），这次回答没有保存");
        return false;
    }
    deck_.answer(word, answer.grade, answer.time);
    ++answers_;
    return true;
  }

  void conclude() {
    const Day today = deck_.days().day_of(answer_time());
    if (due_count_ + new_count_ > 0) {
      say("本次复习：回答");
      say_number(answers_);
      say("次，");
      say_number(asked_);
      say("个单词中");
      say_number(right_first_);
      say("个第一次就答对");
      line_end();
    } else {
      say("现在没有要复习的单词");
      line_end();
    }
    int due_now = 0;
    bool any = false;
    Day next = 0;
    for (const DeckWord& word : deck_.words()) {
      if (!word.card.reviewed || word.known) continue;
      if (word.card.due_day <= today) ++due_now;
      if (!any || word.card.due_day < next) next = word.card.due_day;
      any = true;
    }
    if (due_now > 0) {
      say("还有");
      say_number(due_now);
      say("个单词已到期，随时可以继续");
    } else if (any) {
      say("下次复习：");
      say(deck_.days().readable(deck_.days().start_of(next)));
      say("（");
      say(days_until(today, next));
      say("）");
    } else {
      say("还没有复习过的单词");
    }
    line_end();
  }

  Disk& disk_;
  const TableView table_;
  Deck& deck_;
  Direction direction_;
  const WordLookup& lookup_;
  const std::function<Seconds()>& clock_;
  const Hearing& hearing_;
  const WordPhonetics& phonetics_;
  bool heard_ = false;                 // a word has been given to the engine this session
  std::optional<std::string> silent_;  // why no sound is coming, once known
  const WordNotes notes_;
  const bool mistakes_;  // a session of the mistakes notebook
  std::deque<Question> queue_;
  int due_total_ = 0;  // due now, asked this session or not
  int due_count_ = 0;
  int new_count_ = 0;
  int answers_ = 0;
  int asked_ = 0;
  int right_first_ = 0;
};

}  // namespace

Outcome run_review(Disk& disk, const TableView& table, Deck& deck, Direction direction,
                   const ReviewPace& pace, Seconds now, const std::function<Seconds()>& clock,
                   int new_today, const Hearing& hearing, const WordPhonetics& phonetics,
                   const std::vector<std::size_t>* mistakes) {
  return Session(disk, table, deck, direction, pace, clock, now, new_today, hearing, phonetics,
                 mistakes)
      .run();
}
