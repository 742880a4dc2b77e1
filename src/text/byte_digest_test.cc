// The digest: xxHash64 as published, whatever the pieces the bytes come in.
#include "text/byte_digest.h"

#include <string>

#include "gtest/gtest.h"

namespace {

std::uint64_t digest_of(std::string_view bytes) {
  ByteDigest digest;
  digest.add(bytes);
  return digest.value();
}

TEST(ByteDigestTest, IsXxHash64AsPublished) {
  EXPECT_EQ(digest_of(""), 0xef46db3751d8e999ULL);
  // An empty view may hold no pointer at all (a line with nothing before it).
  EXPECT_EQ(digest_of(std::string_view()), 0xef46db3751d8e999ULL);
  EXPECT_EQ(digest_of("a"), 0xd24ec4f1a98c6e5bULL);
  EXPECT_EQ(digest_of("abc"), 0x44bc2cf5ad770999ULL);
  EXPECT_EQ(digest_of("Nobody inspects the spammish repetition"), 0xfbcea83c8a378bf1ULL);
}

TEST(ByteDigestTest, PiecesGiveTheDigestOfTheWhole) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 7);
  const std::uint64_t whole = digest_of(bytes);
  for (const std::size_t piece : {1, 3, 31, 32, 33, 100}) {
    ByteDigest digest;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      digest.add(std::string_view(bytes).substr(at, piece));
      EXPECT_EQ(digest.value(), digest_of(std::string_view(bytes).substr(0, at + piece)));
    }
    EXPECT_EQ(digest.value(), whole) << piece;
    EXPECT_EQ(digest.length(), 300);
  }
  bytes[150] ^= 1;
  EXPECT_NE(digest_of(bytes), whole);
}

}  // namespace
