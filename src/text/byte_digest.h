// A fast 64-bit digest of bytes given in pieces (xxHash64, seed 0), for
// telling whether a file is still what it was; no defence against bytes
// chosen to collide, which text_hash.h is for.
#pragma once

#include <cstdint>
#include <string_view>

class ByteDigest {
 public:
  void add(std::string_view bytes);
  // The digest of every byte added so far; more can be added after.
  std::uint64_t value() const;
  long long length() const { return length_; }

 private:
  std::uint64_t lanes_[4] = {0x60ea27eeadc0b5d6ULL, 0xc2b2ae3d27d4eb4fULL, 0,
                             0x61c8864e7a143579ULL};
  unsigned char pending_[32] = {};  // bytes short of a 32-byte stripe
  unsigned pending_size_ = 0;
  long long length_ = 0;
};
