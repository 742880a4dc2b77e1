// The pairs an import has met, in the list or taken from the file, so that
// each goes in once. A set of strings would spend an allocation and a node on
// every pair, which for a full list is most of an import's memory and much of
// its time; here the keys lie end to end in one string, found through an
// open-addressed table of their positions, hashed with this run's key so that
// no file can make its pairs collide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  // Sets key_ to the pair's key and found_ to the slot that holds it, or
  // the empty slot where it would go (the table has room for one more).
  void find(std::string_view english, std::string_view meaning);
  std::size_t slot_for(std::string_view key) const;
  std::string_view key(std::uint32_t index) const;

  std::string key_;                   // the key last looked for
  std::size_t found_ = 0;             // its slot
  std::string bytes_;                 // every key, end to end
  std::vector<std::uint32_t> ends_;   // where each key ends in bytes_
  std::vector<std::uint32_t> slots_;  // a key's index + 1, or 0; a power of two long
};
