// The word table and the question draw.
#include "word_store/word_table.h"

#include <cstdlib>

word::word() = default;
word::~word() = default;

word wlist[kTableSlots];
int k = 0;

bool table_full() { return k >= kTableCapacity; }

bool store_entry(std::string_view english, std::string_view chinese) {
  if (table_full()) return false;
  // k goes up before the write, so slot 0 stays empty and the first entry lands in slot 1.
  ++k;
  wlist[k].english = english;
  wlist[k].chinese = chinese;
  return true;
}

bool WordTable::store(std::string_view english, std::string_view chinese) {
  // slots_ also holds the unused slot 0: with 10000 entries its size is 10001, so the next entry
  // is refused.
  if (slots_.size() > static_cast<std::size_t>(kTableCapacity)) return false;
  word& entry = slots_.emplace_back();
  entry.english = english;
  entry.chinese = chinese;
  return true;
}

int slot_for_time(std::time_t now, int count) {
  std::srand(static_cast<unsigned>(now));
  // For example, if rand() gives 12345 with a count of 3, then 12345 % 3 is 0, so slot 1 is drawn.
  return std::rand() % count + 1;
}

int draw_slot() { return slot_for_time(std::time(nullptr), k); }

void clear_table() {
  for (int slot = 1; slot <= k; ++slot) wlist[slot] = word();
  k = 0;
}
