// The rules an import's pair meets, in the order they are asked: refused,
// in the list, another sense of a word taken, no room, taken.
#include "transfer/pair_judge.h"

#include "text/ascii_case.h"
#include "text/encoding.h"

namespace {

// The English of a record as the import tells words apart: case aside.
std::string english_key(const std::string& list_english) {
  return ascii_lower(list_text_to_utf8(list_english).value_or(list_english));
}

Verdict verdict(Verdict::Kind kind) {
  Verdict made;
  made.kind = kind;
  return made;
}

}  // namespace

const std::string& list_sense_separator() {
  static const std::string separator = utf8_to_list_text(u8"；").value_or(";");
  return separator;
}

PairJudge::PairJudge(const TableView& list, JoinSenses join)
    : list_(list), join_(join), seen_(kTableCapacity) {
  for (int slot = 1; slot <= list.count; ++slot) {
    if (!seen_.contains(list[slot].english, list[slot].chinese)) seen_.insert_found();
    list_slots_.emplace(english_key(list[slot].english), slot);
  }
  // Only the last word loaded can lack its meaning: the list ends in it.
  if (list.count > 0 && list[list.count].chinese.empty()) {
    dangling_word_ = list[list.count].english;
  }
}

Verdict PairJudge::judge(const Pair& pair, long long line, bool from_dictionary) {
  if (pair.refusal != Refusal::kNone) {
    Verdict refused = verdict(Verdict::Kind::kRefused);
    refused.reason = pair.refusal;
    return refused;
  }
  const std::optional<std::string> english = utf8_to_list_text(pair.english);
  const std::optional<std::string> meaning = utf8_to_list_text(pair.meaning);
  if (!english || !meaning) {
    Verdict refused = verdict(Verdict::Kind::kRefused);
    refused.reason = Refusal::kNotInListEncoding;
    return refused;
  }
  return judge_listed(*english, *meaning, line, from_dictionary);
}

Verdict PairJudge::judge_listed(const std::string& english, const std::string& meaning,
                                long long line, bool from_dictionary) {
  if (seen_.contains(english, meaning)) return verdict(Verdict::Kind::kListed);
  const std::string key = english_key(english);
  const auto listed = list_slots_.find(key);
  if (listed != list_slots_.end()) {
    // Said once: a repeat of the row is skipped as any repeat is.
    seen_.insert_found();
    if (list_[listed->second].chinese == meaning) return verdict(Verdict::Kind::kListed);
    Verdict other = verdict(Verdict::Kind::kOtherMeaning);
    other.slot = listed->second;
    other.meaning = meaning;
    return other;
  }
  const auto held = join_ == JoinSenses::kJoin ? held_keys_.find(key) : held_keys_.end();
  if (held != held_keys_.end()) {
    seen_.insert_found();
    HeldEntry& entry = held_[held->second];
    // A sense the entry already holds ("期待" of "期待，盼望") is a repeat.
    if (entry.meaning.find(meaning) != std::string::npos) return verdict(Verdict::Kind::kListed);
    entry.meaning += list_sense_separator() + meaning;
    Verdict joined = verdict(Verdict::Kind::kJoined);
    joined.entry = held->second;
    return joined;
  }
  if (list_.count + static_cast<long long>(held_.size()) >= kTableCapacity) {
    return verdict(Verdict::Kind::kFull);
  }
  if (dangling_word_) return verdict(Verdict::Kind::kStop);
  seen_.insert_found();
  held_keys_.emplace(key, held_.size());
  held_.push_back({line, english, meaning, {}, from_dictionary});
  Verdict taken = verdict(Verdict::Kind::kTaken);
  taken.entry = held_.size() - 1;
  return taken;
}
