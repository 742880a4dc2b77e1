// SipHash-2-4 (Aumasson and Bernstein): fast on short texts and, under a key
// nobody knows, safe against texts built to collide.
#include "text/text_hash.h"

#include <random>

#include "text/rotated.h"

namespace {

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  // One SipRound over the four words.
  void round() {
    v0 += v1;
    v1 = rotated(v1, 13) ^ v0;
    v0 = rotated(v0, 32);
    v2 += v3;
    v3 = rotated(v3, 16) ^ v2;
    v0 += v3;
    v3 = rotated(v3, 21) ^ v0;
    v2 += v1;
    v1 = rotated(v1, 17) ^ v2;
    v2 = rotated(v2, 32);
  }
  // Absorbs one message word with two rounds (the 2 of 2-4).
  void take(std::uint64_t word) {
    v3 ^= word;
    round();
    round();
    v0 ^= word;
  }
};

// Drawn from unpredictable_bits when constructed.
struct Key {
  std::uint64_t k0 = unpredictable_bits();
  std::uint64_t k1 = unpredictable_bits();
};

// A function-local static: built on first use, then the same for the rest of the run.
const Key& run_key() {
  static const Key key;
  return key;
}

// Up to eight bytes, little-endian; missing high bytes stay zero.
std::uint64_t little_endian_word(std::string_view bytes) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return word;
}

}  // namespace

std::uint64_t sip_hash(std::uint64_t k0, std::uint64_t k1, std::string_view text) {
  SipState state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
                 k1 ^ 0x7465646279746573ULL};
  const std::size_t whole = text.size() / 8 * 8;
  for (std::size_t at = 0; at < whole; at += 8) state.take(little_endian_word(text.substr(at, 8)));
  // The last word holds the leftover bytes, with the length's low byte in its top byte. For 11
  // bytes, one full word is taken, and then bytes 8 to 10 with 11 << 56.
  state.take(little_endian_word(text.substr(whole)) | (std::uint64_t{text.size() & 0xff} << 56));
  // Finalization: four rounds (the 4 of 2-4).
  state.v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) state.round();
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

std::uint64_t text_hash(std::string_view text, std::uint64_t chain) {
  const Key& key = run_key();
  // chain is XORed into k0, so the earlier hash changes the key; hashing "a" then "b" differs from
  // "b" then "a".
  return sip_hash(key.k0 ^ chain, key.k1, text);
}

std::uint64_t unpredictable_bits() {
  static std::random_device source;
  // The first draw is shifted up by 32 bits and XORed with the second.
  return (std::uint64_t{source()} << 32) ^ source();
}
