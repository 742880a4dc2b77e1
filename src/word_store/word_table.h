// The in-memory vocabulary: every entry loaded from the word list or added in
// this run, in that order, in slots 1 to k. The classic dialogue keeps it in
// the process-wide wlist and k; every other command loads a WordTable of its
// own and hands it to what works on it.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Where loading puts each record: false when there is no room for it.
using StoreEntry = std::function<bool(std::string_view english, std::string_view chinese)>;

// A table owned by the command that loaded it, as many slots as it holds.
class WordTable {
 public:
  // Room for a full table is set aside (taken from the system only as it is
  // filled), so that the words are never copied as it grows.
  WordTable() : slots_(1) { slots_.reserve(kTableSlots); }
  // Returns false, storing nothing, when the table already holds kTableCapacity.
  bool store(std::string_view english, std::string_view chinese);
  TableView view() const { return {slots_.data(), static_cast<int>(slots_.size()) - 1}; }
  StoreEntry storer() {
    return [this](std::string_view english, std::string_view chinese) {
      return store(english, chinese);
    };
  }

 private:
  std::vector<word> slots_;  // slots_[0] is never used
};

// The process-wide table of the classic dialogue as it is now.
inline TableView table_view() { return {wlist, k}; }

bool table_full();
// Puts the entry in the process-wide table's next slot. Returns false, storing
// nothing, when the table is full.
bool store_entry(std::string_view english, std::string_view chinese);

// The slot for the next quiz question, between 1 and k (k must be at least 1).
int draw_slot();
// The draw itself: the generator is seeded with the time in whole seconds, so
// every draw within one second gives the same slot.
int slot_for_time(std::time_t now, int count);

// Empties the table, for running the program more than once in one process.
void clear_table();
