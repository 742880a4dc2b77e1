// The words of word.list with their schedules in one direction (deck.cc), as
// replaying word.history leaves them (replay.cc). Memory grows with the words,
// not the history.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "review/clock.h"
#include "review/confusions.h"
#include "review/fsrs.h"
#include "review/history_file.h"
#include "review/learner_day.h"
#include "review/study_days.h"
#include "text/text_index.h"
#include "word_store/word_table.h"

struct DeckWord {
  int slot;                  // where it is in the word table
  std::string_view english;  // UTF-8, in the deck's own store
  std::string_view chinese;
  Card card;
  int again = 0;       // how often it was graded Again
  bool known = false;  // marked as known (word.known): never asked, never due
};

// What replaying the history found beside the schedules.
struct ReplaySummary {
  FileStatus status = {FileStatus::Kind::kMissing};
  long long skipped = 0;      // lines damaged or dated after now
  int new_today = 0;          // words first answered on the learner's day of now
  long long reviews_30d = 0;  // answers in the 30 days up to now
  // Of them, the first answer to a word on a learner's day: answers after an
  // Again the same day would count one failure twice.
  long long first_answers_30d = 0;
  long long remembered_30d = 0;   // of the first answers, those not graded Again
  Confusions confusions;          // words typed for others, in this direction
  AnswersPerDay answers_per_day;  // every direction, the list's words or not
};

class WordLookup;
struct ReplayCheckpoint;

// Whether a replay uses and keeps word.cache (review/replay_cache.h).
enum class ReplayCache { kNone, kKept };

class Deck {
 public:
  // Every distinct word of the table in list order. A word is
  // known by its English and Chinese together; one whose texts cannot be
  // converted to UTF-8 is left out, and so is one without a meaning (a list
  // can end in one), which can be neither asked nor recorded.
  // The schedules count the learner's days that days gives.
  Deck(const TableView& table, Direction direction, double desired_retention, LearnerDays days);
  ~Deck();

  // Replays word.history onto the words. An answer whose English and Chinese
  // match no word goes to the one word with its English (its meaning was
  // edited since); answers about words no longer in the list, or in the other
  // direction, are passed over; answers dated after now are skipped like
  // damaged lines. The result is the same whatever word.cache holds.
  ReplaySummary replay(Disk& disk, const char* history_path, Seconds now, ReplayCache cache);

  // Records an answer given now; the caller writes it to the history.
  void answer(DeckWord& word, Grade grade, Seconds now);

  // The slots of the words left out for having no meaning, in list order.
  const std::vector<int>& without_meaning() const { return without_meaning_; }
  // How many words were left out for texts not valid in the list's encoding.
  int unconvertible() const { return unconvertible_; }

  // The learner's days the schedules count.
  LearnerDays& days() { return days_; }
  // The words found by their texts, made the first time it is asked for.
  const WordLookup& lookup();

  std::vector<DeckWord>& words() { return words_; }
  const std::vector<DeckWord>& words() const { return words_; }
  Direction direction() const { return direction_; }

  // The word with these texts (UTF-8); null when the deck has none.
  DeckWord* find(std::string_view english, std::string_view chinese);

 private:
  // A word's texts as keys_ holds them: "english<TAB>chinese".
  std::string_view texts_of(std::size_t word) const {
    return {keys_.data() + key_places_[word].at, key_places_[word].size};
  }
  // The text as UTF-8: the table's own where it is UTF-8 already.
  std::optional<std::string_view> utf8_of(const std::string& list_text);

  // The digest of every word's texts in order: what a cached state is for.
  std::uint64_t words_digest() const;
  // Whether a cached state was made for this deck and is still the state of
  // the lines it covers.
  bool usable(const ReplayCheckpoint& checkpoint, Seconds settled);

  Direction direction_;
  double retention_;
  Scheduler scheduler_;
  LearnerDays days_;
  std::vector<DeckWord> words_;
  std::vector<int> without_meaning_;
  int unconvertible_ = 0;
  // Texts that had to be converted, while the deck is built; a deque keeps
  // them where they are.
  std::deque<std::string> converted_;
  // Every word's texts, "english<TAB>chinese", side by side: replaying looks
  // up every history line, and compact keys stay in the processor's cache
  // where texts spread over the word table would not.
  std::string keys_;
  // Where each word's texts are in keys_, and their length: what a search
  // compares, packed eight bytes a word rather than read from words_, which
  // takes a cache line a word. 10000 words of a megabyte each take more than
  // 32 bits can count, never more than 40; two words take less than 24.
  struct KeyPlace {
    std::uint64_t at : 40;
    std::uint64_t size : 24;
  };
  std::vector<KeyPlace> key_places_;
  // The words by their texts, entry i for words_[i].
  TextIndex index_;
  // Made only when needed: replaying a history without typed answers for
  // stats never is.
  std::unique_ptr<WordLookup> lookup_;
};
