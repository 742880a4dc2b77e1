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
  key_.assign(english);
  key_ += '\t';
  key_ += meaning;
  if (key_.size() > kLongPair) {
    // A key that starts with a tab is a digest.
    key_ = "\t" + std::to_string(text_hash(key_, 1)) + ":" + std::to_string(text_hash(key_, 2));
  }
  const HashedText hashed = hashed_text(key_);
  key_hash_ = hashed.hash;
  return index_.find(hashed, [this](std::size_t index) { return key(index); }).has_value();
}

void PairSet::insert_found() {
  index_.add(key_hash_, static_cast<TextIndex::Entry>(ends_.size()));
  bytes_ += key_;
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

std::string_view PairSet::key(std::size_t index) const {
  const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(bytes_).substr(start, ends_[index] - start);
}
