// The figures `quillbee stats` shows, for one direction.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "review/deck.h"

struct HardWord {
  int slot;             // in the word table, for showing it in the list's encoding
  std::string english;  // UTF-8
  std::string chinese;  // UTF-8
  int again;
};

// A word typed for another, and how often.
struct ConfusedWords {
  int asked_slot;  // both in the word table, for showing them in the list's encoding
  int typed_slot;
  std::string asked;  // the English of both, UTF-8
  std::string typed;
  int count;
};

struct StatsFigures {
  int words = 0;
  int fresh = 0;  // never answered
  int due_now = 0;
  // Due on each of the next 7 learner's days: [0] is tomorrow's.
  std::array<int, 7> due_next_7_days{};
  long long reviews_30d = 0;
  // The share of a word's first answers on a day not graded Again; none without reviews.
  std::optional<double> retention_30d;
  std::vector<HardWord> hardest;        // most often graded Again first, at most 10
  std::vector<ConfusedWords> confused;  // most often first, at most 10
  int known = 0;                        // marked as known: neither new nor due
  Streaks streaks;
  AnswersPerDay answers_per_day;
};

StatsFigures compute_stats(Deck& deck, const ReplaySummary& replay, Seconds now);
