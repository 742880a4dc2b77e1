// `quillbee review`: one session of spaced repetition, the words asked in the
// plan's order (review/session_plan.h); a word answered wrong comes back
// after the others until it is answered right. In ce and listen a new word
// is first shown, then asked after a few other questions. Every answer is in
// word.history before the next question is asked. In listen the English is
// heard, never shown before it is answered, but for a new word being shown.
#include "review/review_session.h"

#include <algorithm>
#include <deque>
#include <string>

#include "review/direction_texts.h"
#include "review/english_shown.h"
#include "review/known_words.h"
#include "review/near_miss_text.h"
#include "review/review_answer.h"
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

// A new word once shown is asked after this many other questions, when the
// session has them.
constexpr std::size_t kAskedAfterShown = 3;

// What marks a word known instead of answering it, typed (UTF-8) with or
// without a Chinese input method.
bool marks_known(std::string_view typed) { return typed == "!" || typed == u8"！"; }

class Session {
 public:
  Session(Screen& screen, Disk& disk, const TableView& table, Deck& deck, const SessionPlan& plan,
          const std::function<Seconds()>& clock, const Hearing& hearing,
          const WordPhonetics& phonetics)
      : screen_(screen),
        disk_(disk),
        table_(table),
        deck_(deck),
        direction_(deck.direction()),
        texts_(direction_texts(direction_)),
        plan_(plan),
        lookup_(deck.lookup()),
        clock_(clock),
        hearing_(hearing),
        phonetics_(phonetics),
        notes_(read_word_notes(disk)) {
    for (const std::size_t i : plan.words) queue_.push_back({i, Asked::kFirst});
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
      Answer answer = Answer::ended();
      switch (direction_) {
        case Direction::kChineseToEnglish:
          answer = typed_answer(question.word);
          if (answer.kind != Answer::Kind::kEnded) hear(word);
          break;
        case Direction::kEnglishToChinese:
          answer = recalled_answer(word);
          break;
        case Direction::kListen:
          answer = typed_answer(question.word);
          break;
      }
      if (answer.kind == Answer::Kind::kEnded) break;
      if (answer.kind == Answer::Kind::kKnown) {
        mark_known(question.word);
        continue;
      }
      if (!keep(word, answer, &outcome)) break;
      if (question.asked != Asked::kAgain) {
        ++asked_;
        if (answer.grade >= kGood) ++right_first_;
      }
      if (answer.gave_up) {
        screen_.say("这个单词是：");
        say_word_and_meaning(word);
        screen_.say("，");
      } else if (direction_ != Direction::kEnglishToChinese) {
        tell_typed_grade(word, answer);
      }
      if (answer.grade == kAgain) {
        queue_.push_back({question.word, Asked::kAgain});
        screen_.say("稍后再问");
      } else {
        screen_.say(days_until(deck_.days().day_of(answer.time), word.card.due_day));
        screen_.say("再复习");
      }
      screen_.line_end();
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

  // No sound is coming in listen: nothing can be asked, and nothing was.
  Outcome silenced(Outcome& outcome) const {
    outcome.fail(Outcome::End::kFailed, *silent_);
    return outcome;
  }

  void introduce() {
    screen_.say("复习（");
    screen_.say(texts_.name);
    screen_.say("）：");
    if (plan_.kind == SessionPlan::Kind::kMistakes) {
      screen_.say("错题");
      screen_.say_number(plan_.due);
      screen_.say("个");
    } else {
      screen_.say("到期");
      screen_.say_number(plan_.due_total);
      if (plan_.due_total > plan_.due) {
        screen_.say("个（这次复习其中");
        screen_.say_number(plan_.due);
        screen_.say("个）");
      } else {
        screen_.say("个");
      }
      screen_.say("，新词");
      screen_.say_number(plan_.fresh);
      screen_.say("个");
    }
    screen_.line_end();
    if (!queue_.empty()) {
      screen_.say(texts_.how_to);
      screen_.line_end();
    }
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
    screen_.say("(");
    screen_.say_number(number);
    screen_.say("/");
    screen_.say_number(plan_.due + plan_.fresh);
    screen_.say(") 新词：");
    screen_.say(english_shown(table_[word.slot].english));
    say_phonetics(word);
    screen_.say(" ");
    screen_.say(shown(table_[word.slot].chinese));
    screen_.say("（记住后回车）");
    screen_.line_end();
    say_notes(word);
    hear(word);
    std::string line;
    const WordStatus status = screen_.read_line(line);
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
      screen_.say("(再问) ");
    } else if (asked == Asked::kShown) {
      screen_.say("(新词) ");
    } else {
      screen_.say("(");
      screen_.say_number(number);
      screen_.say("/");
      screen_.say_number(plan_.due + plan_.fresh);
      screen_.say(") ");
    }
    const ::word& entry = table_[word.slot];
    switch (direction_) {
      case Direction::kChineseToEnglish:
        screen_.say(shown(entry.chinese));
        // A meaning several words share says which of them is asked.
        if (lookup_.meaning_shared(index)) {
          const WordOutline outline = outline_of(word.english);
          screen_.say("（");
          screen_.say(shown(list_text(outline.first)));
          screen_.say("…，");
          screen_.say_number(outline.characters);
          screen_.say("个字母）");
        }
        break;
      case Direction::kEnglishToChinese:
        screen_.say(english_shown(entry.english));
        say_phonetics(word);
        hear(word);
        break;
      case Direction::kListen:
        screen_.say(texts_.prompt);
        hear(word);
        break;
    }
    screen_.line_end();
  }

  // The word's phonetics and examples, with its answer.
  void say_notes(const DeckWord& word) {
    for (const std::string& line : notes_shown(notes_, word.english)) {
      screen_.say(line);
      screen_.line_end();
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
    screen_.say(" /");
    screen_.say_utf8(printable_utf8(ipa));
    screen_.say("/");
  }

  // Once answered in listen, the word is shown with its meaning.
  void say_word_and_meaning(const DeckWord& word) {
    screen_.say(english_shown(table_[word.slot].english));
    say_phonetics(word);
    if (direction_ == Direction::kListen) {
      screen_.say(" ");
      screen_.say(shown(table_[word.slot].chinese));
    }
  }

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
      const WordStatus status = screen_.read_line(line);
      // 0 answers a word that is "0"; anywhere else it ends the session.
      if (is_stop(status, line) && !(status == WordStatus::kWord && word.english == "0")) {
        return Answer::ended();
      }
      if (listening && status == WordStatus::kWord && line.empty()) {
        if (heard_again) return Answer::given_up(answer_time());
        heard_again = true;
        screen_.say("再听一遍（再直接回车算不会）");
        screen_.line_end();
        hear(word);
        continue;
      }
      // An answer too long to keep is simply wrong.
      const std::optional<std::string> typed =
          status == WordStatus::kWord ? list_text_to_utf8(line) : std::nullopt;
      if (!typed) return Answer::wrong(answer_time());
      // A word that is itself "!" is answered by it, as the word 0 by 0.
      if (marks_known(*typed) && *typed != word.english) return Answer::known();
      // A phrase is typed with plain spaces, as many as the learner likes.
      const std::string answer = phrase_stored(*typed);
      const TypedMatch match = lookup_.match(index, answer);
      if (match.kind == TypedMatch::kSameMeaning && !listening) {
        // Not wrong, just not the word asked: the same question waits again.
        screen_.say("你写的 ");
        screen_.say(shown(line));
        screen_.say(" 也是这个意思，请写另一个单词");
        screen_.line_end();
        continue;
      }
      const bool other_word =
          match.kind == TypedMatch::kOtherWord || match.kind == TypedMatch::kSameMeaning;
      if (other_word && sounds_alike(word, match.word)) {
        // The learner heard right; the same question waits again.
        const ::word& other = table_[deck_.words()[match.word].slot];
        screen_.say("你写的 ");
        screen_.say(english_shown(other.english));
        screen_.say("（");
        screen_.say(shown(other.chinese));
        screen_.say("）读音相同，请写另一个单词");
        screen_.line_end();
        continue;
      }
      // In listen no meaning was shown, so a word sharing it is one misheard.
      if (other_word) return Answer::confused_with(match.word, answer_time(), *typed);
      return Answer::typed(grade_typed(answer, word.english), answer_time(), *typed);
    }
  }

  // In listen the word, now answered, is shown even when it was right.
  void tell_typed_grade(const DeckWord& word, const Answer& answer) {
    const TypedGrade& grade = answer.grading;
    if (grade.grade == kGood) {
      screen_.say("正确！");
      if (direction_ == Direction::kListen) {
        say_word_and_meaning(word);
        screen_.say("，");
      }
      return;
    }
    if (grade.grade == kAgain) {
      screen_.say("答错了，");
      if (answer.confused >= 0) {
        // Which word it was, so the learner sees the two side by side.
        const ::word& other = table_[deck_.words()[static_cast<std::size_t>(answer.confused)].slot];
        screen_.say("你写的是 ");
        screen_.say(english_shown(other.english));
        screen_.say("（");
        screen_.say(shown(other.chinese));
        screen_.say("），");
      }
      screen_.say("正确答案：");
      say_word_and_meaning(word);
      screen_.say("，");
      return;
    }
    screen_.say("差一点：");
    screen_.say(near_miss_text(grade));
    screen_.say("，正确拼写：");
    say_word_and_meaning(word);
    screen_.say("，");
  }

  Answer recalled_answer(const DeckWord& word) {
    std::string line;
    // The go-ahead to show the meaning: whatever is typed is fine.
    const WordStatus first = screen_.read_line(line);
    if (is_stop(first, line)) return Answer::ended();
    if (first == WordStatus::kWord && marks_known(list_text_to_utf8(line).value_or(""))) {
      return Answer::known();
    }
    screen_.say("中文：");
    screen_.say(shown(table_[word.slot].chinese));
    screen_.line_end();
    say_notes(word);
    while (true) {
      const WordStatus status = screen_.read_line(line);
      if (is_stop(status, line)) return Answer::ended();
      if (status == WordStatus::kWord && line.size() == 1 && line[0] >= '1' && line[0] <= '4') {
        return Answer::recalled(static_cast<Grade>(line[0] - '0'), answer_time());
      }
      if (status == WordStatus::kWord && marks_known(list_text_to_utf8(line).value_or(""))) {
        return Answer::known();
      }
      screen_.say("请输入1到4（0结束）");
      screen_.line_end();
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
      screen_.say("已标记为认识，以后不再复习：");
      screen_.say(english_shown(table_[word.slot].english));
    } else {
      screen_.say("无法保存到word.known（" + reason + "），这次不再问这个单词");
    }
    screen_.line_end();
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
    if (!plan_.words.empty()) {
      screen_.say("本次复习：回答");
      screen_.say_number(answers_);
      screen_.say("次，");
      screen_.say_number(asked_);
      screen_.say("个单词中");
      screen_.say_number(right_first_);
      screen_.say("个第一次就答对");
      screen_.line_end();
    } else {
      screen_.say("现在没有要复习的单词");
      screen_.line_end();
    }
    const Outlook outlook = outlook_of(deck_.words(), today);
    if (outlook.due_now > 0) {
      screen_.say("还有");
      screen_.say_number(outlook.due_now);
      screen_.say("个单词已到期，随时可以继续");
    } else if (outlook.next) {
      screen_.say("下次复习：");
      screen_.say(deck_.days().readable(deck_.days().start_of(*outlook.next)));
      screen_.say("（");
      screen_.say(days_until(today, *outlook.next));
      screen_.say("）");
    } else {
      screen_.say("还没有复习过的单词");
    }
    screen_.line_end();
  }

  Screen& screen_;
  Disk& disk_;
  const TableView table_;
  Deck& deck_;
  const Direction direction_;
  const DirectionTexts& texts_;
  const SessionPlan& plan_;
  const WordLookup& lookup_;
  const std::function<Seconds()>& clock_;
  const Hearing& hearing_;
  const WordPhonetics& phonetics_;
  bool heard_ = false;                 // a word has been given to the engine this session
  std::optional<std::string> silent_;  // why no sound is coming, once known
  const WordNotes notes_;
  std::deque<Question> queue_;
  int answers_ = 0;
  int asked_ = 0;
  int right_first_ = 0;
};

}  // namespace

Outcome run_review(Screen& screen, Disk& disk, const TableView& table, Deck& deck,
                   const SessionPlan& plan, const std::function<Seconds()>& clock,
                   const Hearing& hearing, const WordPhonetics& phonetics) {
  return Session(screen, disk, table, deck, plan, clock, hearing, phonetics).run();
}
