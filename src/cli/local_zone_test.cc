// The system's zones through TZ, as the learner sets it: the offsets and the
// days they give, across a daylight-saving change.
#include "cli/local_zone.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "gtest/gtest.h"
#include "review/learner_day.h"

namespace {

class LocalZoneTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    had_zone_ = old != nullptr;
    if (had_zone_) old_zone_ = old;
  }
  void TearDown() override {
    if (had_zone_) {
      setenv("TZ", old_zone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void use_zone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  bool had_zone_ = false;
  std::string old_zone_;
};

Seconds at(const char* iso) { return parse_utc_time(iso).value(); }

TEST_F(LocalZoneTest, OffsetsFollowTheZone) {
  use_zone("Asia/Shanghai");
  EXPECT_EQ(local_utc_offset(at("2026-07-01T00:00:00Z")), 8 * 3600);
  use_zone("America/New_York");
  EXPECT_EQ(local_utc_offset(at("2026-03-08T06:59:59Z")), -5 * 3600);
  EXPECT_EQ(local_utc_offset(at("2026-03-08T07:00:00Z")), -4 * 3600);
  use_zone("UTC");
  EXPECT_EQ(local_utc_offset(at("2026-07-01T00:00:00Z")), 0);
}

TEST_F(LocalZoneTest, DaysOfTheSystemZone) {
  use_zone("America/New_York");
  LearnerDays days(local_utc_offset);
  const Day march_8 = at("2026-03-08T00:00:00Z") / kDaySeconds;
  EXPECT_EQ(days.start_of(march_8), at("2026-03-08T08:00:00Z"));
  EXPECT_EQ(days.start_of(march_8 - 1), at("2026-03-07T09:00:00Z"));
  EXPECT_EQ(days.day_of(at("2026-03-08T07:59:59Z")), march_8 - 1);
  EXPECT_EQ(days.readable(at("2026-03-08T08:00:00Z")), "2026-03-08 04:00");
}

// Every answer of the scheduler's reference fixture lies on the day the
// reference worked out with the zone database of its own.
TEST_F(LocalZoneTest, DaysAgreeWithTheReference) {
  std::ifstream file(QUILLBEE_SOURCE_DIR "/src/review/fsrs_fixture.tsv");
  std::string line;
  std::getline(file, line);  // the header
  int checked = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string name, zone, retention, time, day;
    fields >> name >> zone >> retention >> time >> day;
    use_zone(zone.c_str());
    LearnerDays days(local_utc_offset);
    EXPECT_EQ(days.day_of(at(time.c_str())), at((day + "T00:00:00Z").c_str()) / kDaySeconds)
        << name << " " << zone << " " << time;
    ++checked;
  }
  EXPECT_GT(checked, 600);
}

}  // namespace
