// One hash for the words' texts, wherever the review commands look them up.
#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a over text, going on from hash (start with the default to begin).
inline std::uint64_t text_hash(std::string_view text,
                               std::uint64_t hash = 14695981039346656037ull) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}
