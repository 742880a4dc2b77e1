// Which SAPI voices count as English, and which is preferred.
#include "speech/voice_language_win32.h"

#include "gtest/gtest.h"

namespace {

TEST(VoiceLanguage, AmericanEnglishFirstThenAnyEnglishElseNone) {
  // Some rows hold pieces that are no number ("zz", an empty piece, "409x"), to check they are
  // passed over and not taken as the end; "4090" reads as a number, but its primary language is
  // not English.
  const struct {
    const wchar_t* languages;
    int score;
  } rows[] = {
      {L"409", 2},      {L"409;9", 2}, {L"804;409", 2}, {L"809", 1}, {L"c09;809", 1},
      {L"9", 1},        {L"804", 0},   {L"404;804", 0}, {L"", 0},    {L"zz;409", 2},
      {L"411;;409", 2}, {L"4090", 0},  {L"409x", 0},
  };
  for (const auto& row : rows) {
    // The failing row is named by its string's address.
    EXPECT_EQ(english_score(row.languages), row.score) << static_cast<const void*>(row.languages);
  }
}

}  // namespace
