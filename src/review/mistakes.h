// The mistakes notebook: the words answered wrong (Again, a confusion among
// them) in the last days, found by reading word.history again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "review/deck.h"

struct Mistake {
  std::size_t word;    // index in the deck
  int misses;          // answers graded Again in those days, every direction
  Seconds last;        // the latest of them
  std::string typed;   // what was typed then (UTF-8), empty for none
  long long confused;  // the deck's word that was typed then; -1 for none
};

// The words the deck has, not marked known, answered Again on the last days
// learner's days up to now's, the most recently missed first.
std::vector<Mistake> find_mistakes(Disk& disk, Deck& deck, Seconds now, int days);
