// The time a command works at: fixed by QUILLBEE_NOW, else the system's.
#include "cli/current_time.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "gtest/gtest.h"

namespace {

TEST(CurrentTimeTest, NowCanBeFixed) {
  setenv("QUILLBEE_NOW", "2026-01-01T00:00:00Z", 1);
  EXPECT_EQ(current_time(), 1767225600);
  setenv("QUILLBEE_NOW", "tomorrow", 1);
  EXPECT_FALSE(current_time().has_value());
  // Unset, it is the system clock's calendar time in whole seconds.
  unsetenv("QUILLBEE_NOW");
  const std::time_t before = std::time(nullptr);
  const std::optional<Seconds> now = current_time();
  const std::time_t after = std::time(nullptr);
  ASSERT_TRUE(now.has_value());
  EXPECT_GE(*now, before);
  EXPECT_LE(*now, after);
}

}  // namespace
