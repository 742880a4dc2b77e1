// The in-memory vocabulary: every entry loaded from the word list or added in
// this run, in that order, in slots 1 to k.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

class word {
 public:
  word();
  ~word();

  std::string chinese;
  std::string english;
};

// Slot 0 is never used, so 10001 slots hold 10000 entries.
constexpr int kTableSlots = 10001;
constexpr int kTableCapacity = kTableSlots - 1;

extern word wlist[kTableSlots];
extern int k;

// A read-only look at a table: slots 1 to count.
struct TableView {
  const word* slots;  // slots[0] is never used
  int count;
  const word& operator[](int slot) const { return slots[slot]; }
};

// The process-wide table as it is now.
inline TableView table_view() { return {wlist, k}; }

bool table_full();
// Puts the entry in the next slot. Returns false, storing nothing, when the
// table is full.
bool store_entry(std::string_view english, std::string_view chinese);

// The slot for the next quiz question, between 1 and k (k must be at least 1).
int draw_slot();
// The draw itself: the generator is seeded with the time in whole seconds, so
// every draw within one second gives the same slot.
int slot_for_time(std::time_t now, int count);

// Empties the table, for running the program more than once in one process.
void clear_table();
