// Pairs of words the learner mixes up: the word asked and another word of
// the list typed for it, counted over the history.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

struct ConfusedPair {
  std::size_t asked;  // indices of the words in the deck
  std::size_t typed;
  int count;
};

class Confusions {
 public:
  void add(std::size_t asked, std::size_t typed, int count = 1) {
    counts_[{asked, typed}] += count;
  }
  // Every pair, in list order of the word asked, then of the word typed.
  std::vector<ConfusedPair> all() const;
  // At most limit pairs, most often confused first; ties in the list's order
  // of the word asked, then of the word typed.
  std::vector<ConfusedPair> most_often(std::size_t limit) const;

 private:
  std::map<std::pair<std::size_t, std::size_t>, int> counts_;
};
