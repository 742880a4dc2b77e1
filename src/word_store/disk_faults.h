// Failing the Nth call of one kind on the disk in memory, as a fault-injection
// loop does: a run with no fault counts the calls of each kind, then the test
// runs again once for each N and checks what every failure leaves behind.
#pragma once

#include <array>
#include <cstddef>

enum class DiskCall {
  kOpenForReading,
  kRead,       // of a file open for reading
  kCreate,     // a new file made
  kLock,       // a file locked
  kSize,       // a locked file's length
  kReadAt,     // of a locked file
  kWrite,      // bytes written (appended, or a new copy's)
  kSync,       // what was written, synced to the disk
  kMoved,      // another file was put at the path: the locked one is no longer there
  kRename,     // a new copy renamed over the file
  kCallKinds,  // how many kinds there are
};

class DiskFaults {
 public:
  enum class Lasting { kOnce, kFromThenOn };
  // The nth call of kind (counting from 1) fails, and with kFromThenOn every
  // later one too.
  void fail(DiskCall kind, int nth, Lasting lasting = Lasting::kOnce) {
    kind_ = kind;
    nth_ = nth;
    lasting_ = lasting;
  }
  // Counts a call of kind: true when it is to fail.
  bool failing(DiskCall kind) {
    const int count = ++counts_[static_cast<std::size_t>(kind)];
    if (kind != kind_ || nth_ <= 0) return false;
    return count == nth_ || (lasting_ == Lasting::kFromThenOn && count > nth_);
  }
  int calls(DiskCall kind) const { return counts_[static_cast<std::size_t>(kind)]; }

 private:
  std::array<int, static_cast<std::size_t>(DiskCall::kCallKinds)> counts_{};
  DiskCall kind_ = DiskCall::kCallKinds;
  int nth_ = 0;
  Lasting lasting_ = Lasting::kOnce;
};
