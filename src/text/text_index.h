// One hash index for texts kept elsewhere: the deck's words, the lookups by
// English and by meaning, the pairs an import has met. It holds entry numbers
// only; the caller says what an entry's text is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "text/text_hash.h"

// A text and its hash, worked out once for a search and the add after it.
struct HashedText {
  std::string_view text;
  std::uint64_t hash;
};
inline HashedText hashed_text(std::string_view text) { return {text, text_hash(text)}; }

// Open addressing, probed in steps of one, at most two thirds full (it grows
// as entries are added). Each slot keeps the low 32 bits of its entry's hash
// as a tag: only an entry whose tag agrees has its text compared, and the slot
// an entry goes to is read from the tag, so growing never hashes a text again.
// Entries with one text are kept along one chain in the order they were
// added, and visited in that order.
class TextIndex {
 public:
  using Entry = std::uint32_t;

  // Room for this many entries before it grows.
  explicit TextIndex(std::size_t entries = 0);

  // Files entry under its text's hash (HashedText::hash), after any entries
  // with the same text.
  void add(std::uint64_t hash, Entry entry);

  // Calls visit(entry) for each entry whose text (text_of(entry)) is
  // text.text, in the order they were added, while visit returns true.
  template <typename TextOf, typename Visit>
  void each(const HashedText& text, TextOf text_of, Visit visit) const;
  // The first entry added with this text.
  template <typename TextOf>
  std::optional<Entry> find(const HashedText& text, TextOf text_of) const;

 private:
  struct Slot {
    std::uint32_t tag;
    Entry entry;  // plus one; 0 for an empty slot
  };
  void grow();

  std::vector<Slot> slots_;  // a power of two long
  std::size_t mask_;
  std::size_t count_ = 0;
};

template <typename TextOf, typename Visit>
void TextIndex::each(const HashedText& text, TextOf text_of, Visit visit) const {
  const auto tag = static_cast<std::uint32_t>(text.hash);
  for (std::size_t at = tag & mask_; slots_[at].entry != 0; at = (at + 1) & mask_) {
    const Slot& slot = slots_[at];
    if (slot.tag == tag && text_of(slot.entry - 1) == text.text && !visit(slot.entry - 1)) return;
  }
}

template <typename TextOf>
std::optional<TextIndex::Entry> TextIndex::find(const HashedText& text, TextOf text_of) const {
  std::optional<Entry> found;
  each(text, text_of, [&](Entry entry) {
    found = entry;
    return false;
  });
  return found;
}
