// What becomes of one pair an import meets: taken, already listed, another
// meaning of a listed word, joined to a word taken before, refused. Judged
// against word.list as it was loaded and the pairs taken so far, with no
// disk and no screen, so that every verdict is a unit test.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/text_hash.h"
#include "transfer/pair_rules.h"
#include "transfer/pair_set.h"
#include "word_store/word_table.h"

// A pair taken, held until the end so that later senses of its word join it:
// English and meaning as word.list spells them, and its lines of word.notes.
struct HeldEntry {
  long long line;
  std::string english;
  std::string meaning;
  std::string notes;
  bool from_dictionary;  // its meaning, marked so in a dry run
};

struct Verdict {
  enum class Kind {
    kTaken,         // a new entry: held(entry)
    kJoined,        // a further sense of held(entry), added to its meaning
    kListed,        // in the list or taken already: skipped
    kOtherMeaning,  // its word is in the list at slot with another meaning
    kRefused,       // for reason
    kFull,          // the list has no room left
    kStop,          // the list ends in a word without its meaning: take no more
  };
  Kind kind;
  Refusal reason = Refusal::kNone;
  std::size_t entry = 0;
  int slot = 0;
  std::string meaning;  // kOtherMeaning: the meaning met, as word.list spells it
};

// Whether senses of one word on several rows become one entry: a list from
// elsewhere has them joined; the learner's own records stay as they were.
enum class JoinSenses { kJoin, kKeepRecords };

class PairJudge {
 public:
  PairJudge(const TableView& list, JoinSenses join);

  // The pair's verdict, remembered: a pair taken or joined is the next one's
  // "taken already". The pair is UTF-8, as pick_pair gives it.
  Verdict judge(const Pair& pair, long long line, bool from_dictionary);

  std::vector<HeldEntry>& held() { return held_; }
  // The word without its meaning the list ends in.
  const std::optional<std::string>& dangling_word() const { return dangling_word_; }

 private:
  Verdict judge_listed(const std::string& english, const std::string& meaning, long long line,
                       bool from_dictionary);

  const TableView list_;  // word.list as it was loaded
  const JoinSenses join_;
  std::optional<std::string> dangling_word_;
  PairSet seen_;  // the list's pairs and those met since
  // The entries held and the list's words, by english_key, hashed with this
  // run's key: a file cannot choose words that collide.
  std::unordered_map<std::string, int, TextHasher> list_slots_;
  std::unordered_map<std::string, std::size_t, TextHasher> held_keys_;
  std::vector<HeldEntry> held_;
};

// "；" as word.list spells it.
const std::string& list_sense_separator();
