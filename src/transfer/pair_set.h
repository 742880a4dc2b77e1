// The pairs an import has met, in the list or taken from the file, so that
// each goes in once. A set of strings would spend an allocation and a node on
// every pair, which for a full list is most of an import's memory and much of
// its time; here the keys lie end to end in one string, found through an
// index of their numbers, hashed with this run's key so that no file can make
// its pairs collide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_index.h"

class PairSet {
 public:
  // Memory is set aside for as many pairs (taken from the system only as it
  // is filled), so that the set is not copied as it grows.
  explicit PairSet(std::size_t most_pairs);

  bool contains(std::string_view english, std::string_view meaning);
  // Adds the pair the last contains() looked for and did not find, without
  // looking for it again.
  void insert_found();

 private:
  std::string_view key(std::size_t index) const;

  std::string key_;                  // the key last looked for
  std::uint64_t key_hash_ = 0;       // its hash
  std::string bytes_;                // every key, end to end
  std::vector<std::uint32_t> ends_;  // where each key ends in bytes_
  TextIndex index_;                  // entry i for the key ending at ends_[i]
};
