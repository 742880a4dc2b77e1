// xxHash64 (Yann Collet) over 32-byte stripes in four lanes, so that long
// files go through at memory speed.
#include "text/byte_digest.h"

#include <algorithm>
#include <cstring>

#include "text/rotated.h"

namespace {

constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87ULL;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4fULL;
constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9ULL;
constexpr std::uint64_t kPrime4 = 0x85ebca77c2b2ae63ULL;
constexpr std::uint64_t kPrime5 = 0x27d4eb2f165667c5ULL;

// Reads eight bytes as a little-endian word on any host: bytes[7] is shifted in first, so bytes[0]
// ends lowest. Bytes 01 00 00 00 00 00 00 00 give 1.
std::uint64_t word_at(const unsigned char* bytes) {
  std::uint64_t word = 0;
  for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[i];
  return word;
}

// One lane's round: multiply-add the word, rotate by 31, multiply. value() also calls it with lane
// 0, to scramble a finished lane or a tail word.
std::uint64_t stepped(std::uint64_t lane, std::uint64_t word) {
  return rotated(lane + word * kPrime2, 31) * kPrime1;
}

// The stripe's four 8-byte words feed the four lanes, word i going to lane i.
void take_stripe(std::uint64_t* lanes, const unsigned char* stripe) {
  for (int i = 0; i < 4; ++i) lanes[i] = stepped(lanes[i], word_at(stripe + 8 * i));
}

}  // namespace

// Keeps pending_size_ equal to length_ % 32. Pending bytes are topped up first so that bytes stay
// in order; whole stripes are then hashed straight from the input, and the rest is held. With 20
// bytes pending and 50 added, 12 complete a stripe, one stripe is taken from the input, and 6
// bytes stay pending.
void ByteDigest::add(std::string_view bytes) {
  // memcpy must not be handed the null pointer an empty view may hold.
  if (bytes.empty()) return;
  auto at = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  length_ += static_cast<long long>(left);
  if (pending_size_ > 0) {
    const std::size_t taken = std::min<std::size_t>(left, 32 - pending_size_);
    std::memcpy(pending_ + pending_size_, at, taken);
    pending_size_ += static_cast<unsigned>(taken);
    at += taken;
    left -= taken;
    // Still short of a stripe means every byte was taken, so nothing is left for the loop below.
    if (pending_size_ < 32) return;
    take_stripe(lanes_, pending_);
    pending_size_ = 0;
  }
  for (; left >= 32; at += 32, left -= 32) take_stripe(lanes_, at);
  std::memcpy(pending_, at, left);
  pending_size_ = static_cast<unsigned>(left);
}

// Leaves the state untouched, so add() may follow. The lanes count only once 32 bytes have been
// seen. The tail goes as 8-byte words, then one 4-byte piece, then single bytes. For 39 bytes, one
// stripe leaves 7: no word, one half and three bytes.
std::uint64_t ByteDigest::value() const {
  std::uint64_t hash;
  if (length_ >= 32) {
    hash = rotated(lanes_[0], 1) + rotated(lanes_[1], 7) + rotated(lanes_[2], 12) +
           rotated(lanes_[3], 18);
    for (const std::uint64_t lane : lanes_) hash = (hash ^ stepped(0, lane)) * kPrime1 + kPrime4;
  } else {
    hash = kPrime5;
  }
  hash += static_cast<std::uint64_t>(length_);
  const unsigned char* at = pending_;
  const unsigned char* const end = pending_ + pending_size_;
  for (; end - at >= 8; at += 8)
    hash = rotated(hash ^ stepped(0, word_at(at)), 27) * kPrime1 + kPrime4;
  if (end - at >= 4) {
    const std::uint64_t half = std::uint64_t{at[0]} | std::uint64_t{at[1]} << 8 |
                               std::uint64_t{at[2]} << 16 | std::uint64_t{at[3]} << 24;
    hash = rotated(hash ^ half * kPrime1, 23) * kPrime2 + kPrime3;
    at += 4;
  }
  for (; at < end; ++at) hash = rotated(hash ^ *at * kPrime5, 11) * kPrime1;
  // Final mixing, so that each input bit reaches every output bit.
  hash ^= hash >> 33;
  hash *= kPrime2;
  hash ^= hash >> 29;
  hash *= kPrime3;
  return hash ^ (hash >> 32);
}
