// Rotating a 64-bit word, which both hashes of texts and files are built on.
#pragma once

#include <cstdint>

inline std::uint64_t rotated(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }
