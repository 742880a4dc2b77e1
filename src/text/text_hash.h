// One hash for texts read from files and typed, keyed afresh each run, so
// that no file can hold texts chosen to collide and make every lookup a long
// search; and the unpredictable bits behind its key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// SipHash-2-4 of text under this run's key; chain goes on from an earlier
// hash, so two texts hash as a pair.
std::uint64_t text_hash(std::string_view text, std::uint64_t chain = 0);
// SipHash-2-4 of text under the key k0, k1.
std::uint64_t sip_hash(std::uint64_t k0, std::uint64_t k1, std::string_view text);

// For unordered containers of texts.
struct TextHasher {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return static_cast<std::size_t>(text_hash(text));
  }
};

// Bits from the system's source of randomness, which no file can foresee.
std::uint64_t unpredictable_bits();
