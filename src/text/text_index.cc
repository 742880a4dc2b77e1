// Sizing and growing the index; the searches are templates in the header, so
// that text_of is inlined into them.
#include "text/text_index.h"

namespace {

// Two thirds full at most: with tags a longer chain costs little, and the
// table stays as small as a half-full one of bare entry numbers.
bool over_full(std::size_t entries, std::size_t slots) { return 3 * entries > 2 * slots; }

}  // namespace

TextIndex::TextIndex(std::size_t entries) {
  std::size_t size = 16;
  while (over_full(entries, size)) size *= 2;
  slots_.assign(size, Slot{0, 0});
  mask_ = size - 1;
}

void TextIndex::add(std::uint64_t hash, Entry entry) {
  if (over_full(count_ + 1, slots_.size())) grow();
  const auto tag = static_cast<std::uint32_t>(hash);
  std::size_t at = tag & mask_;
  while (slots_[at].entry != 0) at = (at + 1) & mask_;
  slots_[at] = Slot{tag, entry + 1};
  ++count_;
}

void TextIndex::grow() {
  std::vector<Slot> old(2 * slots_.size(), Slot{0, 0});
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  // From an empty slot round the table, so that a chain running past the end
  // is moved in its own order and entries with one text keep theirs.
  std::size_t start = 0;
  while (old[start].entry != 0) ++start;
  for (std::size_t step = 0; step < old.size(); ++step) {
    const Slot& slot = old[(start + step) & (old.size() - 1)];
    if (slot.entry == 0) continue;
    std::size_t at = slot.tag & mask_;
    while (slots_[at].entry != 0) at = (at + 1) & mask_;
    slots_[at] = slot;
  }
}
