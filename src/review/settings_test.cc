// word.settings both ways: what a learner might write by hand, and what the
// program writes reading back the same.
#include "review/settings.h"

#include "gtest/gtest.h"
#include "review/setting_values.h"

namespace {

TEST(SettingsTest, ReadsWhatALearnerWrites) {
  const ParsedSettings parsed = parse_settings(
      "# my pace\n"
      "\n"
      "  retention = 0.85 \r\n"
      "new=5\n"
      "max=50\n"
      "max=40\n"           // the later one counts
      "colour=blue\n"      // 7: unknown
      "retention=1.5\n"    // 8: out of range
      "new=-1\n"           // 9
      "max\n"              // 10: no value
      "new=2147483648\n"   // 11: too big
      "retention=nan\n");  // 12
  // ASSERT stops the test here, so the dereferences below never touch an empty optional.
  ASSERT_TRUE(parsed.settings.retention && parsed.settings.new_limit && parsed.settings.max_due);
  EXPECT_EQ(*parsed.settings.retention, 0.85);
  EXPECT_EQ(*parsed.settings.new_limit, 5);
  EXPECT_EQ(*parsed.settings.max_due, 40);
  EXPECT_EQ(parsed.bad_lines, (std::vector<int>{7, 8, 9, 10, 11, 12}));
}

// Voices must match exactly, in lower case. "150.0" fails because from_chars stops at the '.'
// before the text's end. The last good rate, 450, replaces the earlier 80.
TEST(SettingsTest, ReadsTheVoiceAndRateWithinTheirRanges) {
  const ParsedSettings parsed = parse_settings(
      "voice=en-gb\n"
      "rate = 80\n"
      "voice=fr\n"     // 3: not an English voice
      "voice=EN-US\n"  // 4: as written only
      "rate=79\n"      // 5: slower than espeak-ng speaks
      "rate=451\n"     // 6: faster
      "rate=150.0\n"   // 7
      "rate=450\n");
  EXPECT_EQ(parsed.settings.voice, "en-gb");
  EXPECT_EQ(parsed.settings.rate, 450);
  EXPECT_EQ(parsed.bad_lines, (std::vector<int>{3, 4, 5, 6, 7}));
  ReviewSettings written;
  written.voice = "en-us";
  written.rate = 120;
  // Written from nothing, the text opens with the comment line, which the substr skips; voice then
  // rate follows wanted's order.
  const std::string text = updated_settings_text("", written);
  EXPECT_EQ(text.substr(text.find('\n') + 1), "voice=en-us\nrate=120\n");
  // The values written, read back, override the file's en-gb and 450 field by field.
  const ReviewSettings merged = merged_settings(parsed.settings, parse_settings(text).settings);
  EXPECT_EQ(merged.voice, "en-us");
  EXPECT_EQ(merged.rate, 120);
}

TEST(SettingsTest, ReadsAFileSavedWithAByteOrderMark) {
  // Notepad on Windows may open a hand-edited file with a UTF-8 byte order mark.
  const ParsedSettings parsed = parse_settings("\xef\xbb\xbfnew=1\r\nmax=3\r\n");
  ASSERT_TRUE(parsed.settings.new_limit && parsed.settings.max_due);
  EXPECT_EQ(*parsed.settings.new_limit, 1);
  EXPECT_EQ(*parsed.settings.max_due, 3);
  EXPECT_TRUE(parsed.bad_lines.empty());
}

TEST(SettingsTest, UnsetStaysUnset) {
  // The text has no trailing newline, and 0 is a set value, not an unset one.
  const ParsedSettings parsed = parse_settings("new=0");
  EXPECT_FALSE(parsed.settings.retention.has_value());
  EXPECT_EQ(parsed.settings.new_limit, 0);
  EXPECT_FALSE(parsed.settings.max_due.has_value());
  EXPECT_TRUE(parsed.bad_lines.empty());
  EXPECT_FALSE(parse_settings("").settings.new_limit.has_value());
}

TEST(SettingsTest, WrittenSettingsReadBack) {
  ReviewSettings settings;
  settings.retention = 0.95;
  settings.max_due = 30;
  // Only the two given settings are written, in wanted's order, with retention before max.
  const std::string text = updated_settings_text("", settings);
  EXPECT_EQ(text.substr(text.find('\n') + 1), "retention=0.95\nmax=30\n");
  const ParsedSettings parsed = parse_settings(text);
  EXPECT_TRUE(parsed.bad_lines.empty());
  // Exact equality holds because retention is written in the shortest fixed form that reads back
  // as the same double.
  EXPECT_EQ(parsed.settings.retention, 0.95);
  EXPECT_FALSE(parsed.settings.new_limit.has_value());
  EXPECT_EQ(parsed.settings.max_due, 30);
}

TEST(SettingsTest, ARewriteChangesOnlyTheLinesWhoseValuesChange) {
  // The input mixes a byte order mark, CRLF endings, a value followed by a '#' remark, a blank
  // line, a name given twice and a last line with no newline.
  const std::string mine =
      "\xef\xbb\xbf# my pace\r\n"
      "max = 50  # weekdays\r\n"
      "retention = 0.85\r\n"
      "\r\n"
      "new=5\r\n"
      "new=7\r\n"  // the later one counts, so it is the one changed
      "colour=blue";
  ReviewSettings given;
  given.new_limit = 3;
  given.retention = 0.85;
  // Only the later "new" line changes, and only its value. "retention = 0.85" already matches and
  // keeps its spacing, max was not given so it is untouched, and the last line gains a '\n'.
  EXPECT_EQ(updated_settings_text(mine, given),
            "\xef\xbb\xbf# my pace\r\n"
            "max = 50  # weekdays\r\n"
            "retention = 0.85\r\n"
            "\r\n"
            "new=5\r\n"
            "new=3\r\n"
            "colour=blue\n");
  given = ReviewSettings{};
  given.max_due = 7;
  given.retention = 0.9;
  // "1e-05" is not taken as a setting, so its line is replaced with 0.9. max appears on no line,
  // so it is appended.
  EXPECT_EQ(updated_settings_text("# mine\nretention=1e-05\nnew = 2\n", given),
            "# mine\nretention=0.9\nnew = 2\nmax=7\n");
  // With nothing given, the text comes back byte for byte.
  EXPECT_EQ(updated_settings_text("# mine\nnew = 2\n", ReviewSettings{}), "# mine\nnew = 2\n");
}

TEST(SettingsTest, EveryRetentionTakenIsWrittenSoThatItReadsBackTheSame) {
  // The values are 0.700 to 0.989, each also with seven extra digits, plus the top of the range,
  // 0.99.
  std::vector<std::string> retentions{"0.99"};
  for (int thousandths = 700; thousandths < 990; ++thousandths) {
    retentions.push_back("0." + std::to_string(thousandths));
    retentions.push_back("0." + std::to_string(thousandths) + "3333333");
  }
  for (const std::string& written : retentions) {
    double retention = 0;
    // ASSERT_EQ stops at the first value refused, and streaming written names it.
    ASSERT_EQ(parse_retention_value(written, retention), "") << written;
    ReviewSettings given;
    given.retention = retention;
    const ParsedSettings parsed = parse_settings(updated_settings_text("", given));
    EXPECT_TRUE(parsed.bad_lines.empty()) << written;
    // The double read back must be identical to the one written, not merely close.
    EXPECT_EQ(parsed.settings.retention, retention) << written;
  }
}

TEST(SettingsTest, ARetentionOutsideTheRangeASchedulerCanUseIsRefused) {
  // "0.00001" and "0.5" lie between 0 and 1 but below 0.7, while "0.991" and "0.999999" lie above
  // 0.99, so each gets the range message.
  for (const char* written : {"0.00001", "0.5", "0.699", "0.991", "0.999999"}) {
    double retention = 0;
    // The range is named (in the program's own encoding, so by its numbers).
    const ValueProblem problem = parse_retention_value(written, retention);
    EXPECT_NE(problem.find("0.7"), std::string::npos) << written;
    EXPECT_NE(problem.find("0.99"), std::string::npos) << written;
    EXPECT_EQ(parse_settings(std::string("retention=") + written).bad_lines, std::vector<int>{1});
  }
}

TEST(SettingsTest, LaterSettingsWin) {
  ReviewSettings base;
  base.retention = 0.8;
  base.new_limit = 10;
  ReviewSettings later;
  later.new_limit = 3;
  later.max_due = 100;
  const ReviewSettings merged = merged_settings(base, later);
  // later leaves retention unset, so base's 0.8 stays, while both of later's values override or
  // fill in.
  EXPECT_EQ(merged.retention, 0.8);
  EXPECT_EQ(merged.new_limit, 3);
  EXPECT_EQ(merged.max_due, 100);
}

}  // namespace
