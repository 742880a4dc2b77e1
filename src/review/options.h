// What `quillbee review` and `quillbee stats` are asked to do, as the command
// line read it.
#pragma once

#include <optional>

#include "review/history_line.h"
#include "review/settings.h"

struct ReviewOptions {
  Direction direction = Direction::kChineseToEnglish;
  ReviewSettings given;   // --retention, --new, --max, --voice and --rate, kept in word.settings
  bool speak = false;     // ce: the right word heard after each answer; ec: when shown
  bool mistakes = false;  // --mistakes: the mistakes notebook's words, in its order
};

// `quillbee mistakes`: the words missed in the last days.
inline constexpr int kDefaultMistakeDays = 14;
struct MistakesOptions {
  int days = kDefaultMistakeDays;
  bool json = false;
};

struct StatsOptions {
  Direction direction = Direction::kChineseToEnglish;
  // The desired retention the due dates are worked out for, this once;
  // without it, the one review keeps in word.settings.
  std::optional<double> retention;
  bool json = false;
};
