// Replaying word.history onto a deck: the schedules every answer so far
// leaves, and the counts stats needs (new words today, the last 30 days, the
// words typed for others). The state after the lines older than 30 days is
// kept in word.cache, so that the next run replays only the lines after them.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "review/deck.h"
#include "review/replay_cache.h"
#include "review/word_lookup.h"
#include "text/phrase_text.h"

namespace {

constexpr Seconds kThirtyDays = 30 * kDaySeconds;
constexpr Seconds kNoTime = std::numeric_limits<Seconds>::min();

}  // namespace

ReplaySummary Deck::replay(Disk& disk, const char* history_path, Seconds now, ReplayCache cache) {
  ReplaySummary summary;
  const Day today = days_.day_of(now);
  long long future = 0;
  // Answers go onto the schedules in time order; at one time, by word and
  // grade, so that any order of the same lines (a clock set back, two
  // histories joined) gives one schedule. A history in time order already,
  // as written, is replayed as it is read, the answers of one second held
  // back and sorted; else its answers are gathered and sorted.
  struct Answer {
    Seconds time;
    std::uint32_t word;
    Grade grade;
    bool operator<(const Answer& other) const {
      if (time != other.time) return time < other.time;
      if (word != other.word) return word < other.word;
      return grade < other.grade;
    }
  };
  // The counts that depend on the answers before are taken as the answer is
  // applied, so they follow the order of time whatever the order of lines.
  const auto apply = [&](const Answer& given) {
    DeckWord& word = words_[given.word];
    const Day day = days_.day_of(given.time);
    if (!word.card.reviewed && day >= today) ++summary.new_today;
    if (given.time > now - kThirtyDays) {
      ++summary.reviews_30d;
      if (!word.card.reviewed || day > word.card.last_day) {
        ++summary.first_answers_30d;
        if (given.grade != kAgain) ++summary.remembered_30d;
      }
    }
    answer(word, given.grade, given.time);
  };
  bool in_order = true;
  // In order: the answers of the latest second. Else: every answer.
  std::vector<Answer> gathered;
  const auto apply_gathered = [&] {
    std::sort(gathered.begin(), gathered.end());
    for (const Answer& given : gathered) apply(given);
    gathered.clear();
  };
  int* day_count = nullptr;
  Day counted_day = 0;

  // Lines dated this long ago or longer change nothing but schedules and the
  // days' counts, whatever now is later: the state after them is what
  // word.cache keeps, taken at the first line dated after them.
  const Seconds settled = now - kThirtyDays;
  bool past_settled = false;
  Seconds latest = kNoTime;  // the latest date of a line visited
  // An answer dated at or before it would have come before lines already
  // replayed, so the history is out of order.
  Seconds floor = kNoTime;
  long long cached_bytes = 0;  // of the history, in the state that was read
  std::optional<ReplayCheckpoint> kept;
  const auto keep = [&](const HistoryResume& resume) {
    if (resume.offset < cached_bytes + kCachedBytesAtLeast) return;
    kept.emplace();
    kept->direction = direction_;
    kept->retention = retention_;
    kept->words_digest = words_digest();
    kept->resume = resume;
    kept->latest = latest;
    for (const auto& [day, answers] : summary.answers_per_day)
      kept->days.push_back({day, answers, days_.start_of(day), days_.start_of(day + 1)});
    kept->confusions = summary.confusions.all();
    kept->words.reserve(words_.size());
    for (const DeckWord& word : words_) kept->words.push_back({word.card, word.again});
  };

  const auto visit = [&](const HistoryEntry& entry, const HistoryPlace& place) {
    if (!past_settled && entry.time > settled) {
      past_settled = true;
      if (cache == ReplayCache::kKept && in_order) {
        apply_gathered();
        keep({place.offset(), place.digest(), place.damaged()});
        floor = latest;
      }
    }
    latest = std::max(latest, entry.time);
    // An answer dated after now (a clock set wrong) would put its word off
    // for as long and count against today's new words: it is not believed.
    // Counted once among the skipped lines, whatever its words.
    if (entry.time > now) {
      ++future;
      return true;
    }
    // Both directions share the words, so a line of either direction whose
    // words are found needs no further check.
    DeckWord* word = find(entry.english, entry.chinese);
    if (word == nullptr) {
      // A meaning edited since (quillbee edit, dedupe) keeps the word's
      // answers, as long as one word alone has that English.
      const std::optional<std::size_t> only = lookup().only_with_english(entry.english);
      if (only) word = &words_[*only];
    }
    if (word == nullptr && !history_words_valid(entry)) return false;
    // Answers come a day at a time: the day's count is kept at hand.
    const Day day = days_.day_of(entry.time);
    if (day_count == nullptr || day != counted_day) {
      day_count = &summary.answers_per_day[day];
      counted_day = day;
    }
    ++*day_count;
    if (word == nullptr) return true;
    if (entry.direction != direction_) return true;
    const auto asked = static_cast<std::uint32_t>(word - words_.data());
    if (!entry.typed.empty()) {
      const TypedMatch match = lookup().match(asked, phrase_stored(entry.typed));
      if (match.kind == TypedMatch::kOtherWord) summary.confusions.add(asked, match.word);
    }
    const Answer given{entry.time, asked, entry.grade};
    if (in_order && given.time <= floor) in_order = false;
    if (in_order && !gathered.empty() && given.time != gathered.back().time) {
      if (given.time < gathered.back().time) {
        in_order = false;
      } else {
        apply_gathered();
      }
    }
    gathered.push_back(given);
    return true;
  };
  const auto start_again = [&] {
    for (DeckWord& word : words_) {
      word.card = Card{};
      word.again = 0;
    }
    summary = ReplaySummary{};
    day_count = nullptr;
    future = 0;
    gathered.clear();
    past_settled = false;
    latest = floor = kNoTime;
    cached_bytes = 0;
    kept.reset();
  };

  std::optional<HistoryScan> scan;
  if (cache == ReplayCache::kKept) {
    std::string bytes;
    const std::optional<ReplayCheckpoint> read = read_checkpoint(disk, words_.size(), bytes);
    if (read && usable(*read, settled)) {
      for (std::size_t i = 0; i < words_.size(); ++i) {
        const CachedWord cached = read->word(i);
        words_[i].card = cached.card;
        words_[i].again = cached.again;
      }
      for (const CachedDay& day : read->days)
        summary.answers_per_day.emplace_hint(summary.answers_per_day.end(), day.day, day.answers);
      for (const ConfusedPair& pair : read->confusions)
        summary.confusions.add(pair.asked, pair.typed, pair.count);
      latest = floor = read->latest;
      cached_bytes = read->resume.offset;
      scan = scan_history_from(disk, history_path, visit, &read->resume);
      // A history gone or unreadable since is read as if there were no cache.
      if (scan->start_differs || !scan->status.ok()) {
        start_again();
        scan.reset();
      }
    }
  }
  if (!scan) scan = scan_history_from(disk, history_path, visit, nullptr);
  if (!in_order) {
    // Read again from the start, every answer gathered, the counts anew.
    start_again();
    in_order = false;
    scan = scan_history_from(disk, history_path, visit, nullptr);
  }
  apply_gathered();
  // No line is dated after the settled ones: the state after the whole
  // history is kept, if it ends a line.
  if (cache == ReplayCache::kKept && in_order && !past_settled && scan->ends_at_line_break &&
      scan->status.ok()) {
    keep({scan->read.length(), scan->read.value(), scan->damaged});
  }
  if (kept && scan->status.ok()) write_checkpoint(disk, *kept);
  summary.status = scan->status;
  summary.skipped = scan->damaged + future;
  return summary;
}

bool Deck::usable(const ReplayCheckpoint& checkpoint, Seconds settled) {
  if (checkpoint.direction != direction_ || checkpoint.retention != retention_ ||
      checkpoint.word_count() != words_.size() || checkpoint.latest > settled ||
      checkpoint.words_digest != words_digest()) {
    return false;
  }
  // The days are counted alike only where they start and end alike.
  for (const CachedDay& day : checkpoint.days) {
    if (days_.start_of(day.day) != day.start || days_.start_of(day.day + 1) != day.end)
      return false;
  }
  return true;
}
