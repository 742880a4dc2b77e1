// The keyed hash: SipHash-2-4 as published, and a key of the run's own.
#include "text/text_hash.h"

#include <string>

#include "gtest/gtest.h"

namespace {

TEST(TextHashTest, IsSipHashAsPublished) {
  // The reference vectors: key 00 01 ... 0f, messages 00 01 ... of each length.
  const std::uint64_t k0 = 0x0706050403020100ULL;
  const std::uint64_t k1 = 0x0f0e0d0c0b0a0908ULL;
  std::string message;
  for (char byte = 0; byte < 15; ++byte) message += byte;
  EXPECT_EQ(sip_hash(k0, k1, ""), 0x726fdb47dd0e0e31ULL);
  EXPECT_EQ(sip_hash(k0, k1, message.substr(0, 1)), 0x74f839c593dc67fdULL);
  EXPECT_EQ(sip_hash(k0, k1, message), 0xa129ca6149be45e5ULL);
}

TEST(TextHashTest, TheRunsKeyIsNoFixedOne) {
  // Under a fixed key (all zeros, as an unseeded table would have) texts a
  // file could choose would be known to collide; the run's key is not it.
  int same = 0;
  for (const char* text : {"apple", "banana", "", "苹果"})
    same += text_hash(text) == sip_hash(0, 0, text);
  EXPECT_LT(same, 4);
  EXPECT_EQ(text_hash("apple"), text_hash("apple"));
  EXPECT_NE(text_hash("b", text_hash("a")), text_hash("a", text_hash("b")));
  EXPECT_NE(unpredictable_bits(), unpredictable_bits());
}

}  // namespace
