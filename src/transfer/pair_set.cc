// Finding a pair by its key: English, a tab, the meaning (no word holds a tab,
// so the key is the pair's alone); a long pair by a digest of 128 bits, so
// the set stays small whatever the words' lengths.
#include "transfer/pair_set.h"

#include "text/text_hash.h"

namespace {

constexpr std::size_t kLongPair = 256;

}  // namespace

PairSet::PairSet(std::size_t most_pairs) {
  // Most keys are far shorter than 32 bytes.
  bytes_.reserve(most_pairs * 32);
  ends_.reserve(most_pairs);
}

bool PairSet::contains(std::string_view english, std::string_view meaning) {
  find(english, meaning);
  return slots_[found_] != 0;
}

void PairSet::insert_found() {
  bytes_ += key_;
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  slots_[found_] = static_cast<std::uint32_t>(ends_.size());
}

void PairSet::find(std::string_view english, std::string_view meaning) {
  key_.assign(english);
  key_ += '\t';
  key_ += meaning;
  if (key_.size() > kLongPair) {
    // A key that starts with a tab is a digest.
    key_ = "\t" + std::to_string(text_hash(key_, 1)) + ":" + std::to_string(text_hash(key_, 2));
  }
  // At most half full, so that a search ends soon at an empty slot.
  if (2 * (ends_.size() + 1) > slots_.size()) {
    slots_.assign(slots_.empty() ? 1024 : 2 * slots_.size(), 0);
    for (std::uint32_t index = 0; index < ends_.size(); ++index)
      slots_[slot_for(key(index))] = index + 1;
  }
  found_ = slot_for(key_);
}

std::size_t PairSet::slot_for(std::string_view wanted) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(text_hash(wanted)) & mask;
  while (slots_[slot] != 0 && key(slots_[slot] - 1) != wanted) slot = (slot + 1) & mask;
  return slot;
}

std::string_view PairSet::key(std::uint32_t index) const {
  const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(bytes_).substr(start, ends_[index] - start);
}
