// The pairs come out of the map in list order, so a stable sort by count
// leaves ties that way.
#include "review/confusions.h"

#include <algorithm>

std::vector<ConfusedPair> Confusions::all() const {
  std::vector<ConfusedPair> pairs;
  pairs.reserve(counts_.size());
  for (const auto& [words, count] : counts_) pairs.push_back({words.first, words.second, count});
  return pairs;
}

std::vector<ConfusedPair> Confusions::most_often(std::size_t limit) const {
  std::vector<ConfusedPair> pairs = all();
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const ConfusedPair& a, const ConfusedPair& b) { return a.count > b.count; });
  if (pairs.size() > limit) pairs.resize(limit);
  return pairs;
}
