// The one way the program reads a file through: a fixed piece at a time,
// never past a length fixed at the start, so neither a huge file nor one
// another program keeps growing can exhaust memory or keep a read from ending.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "word_store/disk.h"

class PieceReader {
 public:
  // Reads up to count bytes into buffer: the number read, 0 at the end, -1
  // when the file cannot be read (as ReadFile::read).
  using Read = std::function<long long(char* buffer, std::size_t count)>;

  // Reads at most limit bytes through read; a negative limit reads to the end.
  PieceReader(Read read, long long limit);
  // Reads file from where it stands.
  PieceReader(ReadFile& file, long long limit);
  // Reads the locked file from its start.
  PieceReader(AppendFile& file, long long limit);
  PieceReader(const PieceReader&) = delete;
  PieceReader& operator=(const PieceReader&) = delete;

  // The next piece, valid until the next call; empty at the end or when the
  // file could not be read (failed() tells which).
  std::string_view next();
  bool failed() const { return failed_; }

 private:
  Read read_;
  long long left_;  // bytes still to read; negative: until the end
  bool failed_ = false;
  char buffer_[1 << 16];
};

// Hands each piece of what reader reads to take, until the end or until take
// returns false: kOk then, kUnreadable when a read failed.
FileStatus read_pieces(PieceReader& reader, const std::function<bool(std::string_view)>& take);
