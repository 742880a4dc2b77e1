// Choosing espeak-ng's voice from what `espeak-ng --voices=en` prints.
#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "speech/engine_command.h"

namespace {

TEST(EspeakVoices, AnEnglishVoiceIsChosenFromTheListingAmericanFirst) {
  const std::string heading =
      "Pty Language       Age/Gender VoiceName          File                 Other Languages\n";
  // The listing parser from platform_engine, tested on fixed text without running espeak-ng.
  const auto choose = platform_engine().speaking_arguments;
  const auto arguments = [choose](std::string_view listing) {
    // Here en-gb is listed first, and it is replaced only by the accent asked for. So the American
    // expectation holds only if a default SpeechVoice asks for en-us.
    return choose(listing, SpeechVoice());
  };
  // A listing with only the heading, or nothing at all, has no English line, so nullopt.
  EXPECT_EQ(arguments(heading), std::nullopt);
  EXPECT_EQ(arguments(""), std::nullopt);
  // "de" is neither "en" nor starts with "en-", so the line is skipped.
  EXPECT_EQ(arguments(heading + " 5  de    --/M  German  gmw/de\n"), std::nullopt);
  const auto british = arguments(heading + " 2  en-gb  --/M  English_(Great_Britain) gmw/en\n");
  ASSERT_TRUE(british);
  // Index 1 is the value after "-v".
  EXPECT_EQ((*british)[1], "en-gb");
  const auto american = arguments(heading +
                                  " 2  en-gb  --/M  English_(Great_Britain) gmw/en\n"
                                  " 2  en-us  --/M  English_(America)  gmw/en-US (en 3)\n");
  ASSERT_TRUE(american);
  EXPECT_EQ((*american)[1], "en-us");
  // The arguments end in "--", so a word starting with '-' is still taken as the word.
  EXPECT_EQ(american->back(), "--");
  // en-us comes first and is taken, then en-gb replaces it because it is the accent asked for. The
  // rate 120 appears after "-s".
  const auto asked = choose(heading +
                                " 2  en-us  --/M  English_(America)  gmw/en-US (en 3)\n"
                                " 2  en-gb  --/M  English_(Great_Britain) gmw/en\n",
                            SpeechVoice{"en-gb", 120});
  ASSERT_TRUE(asked);
  EXPECT_EQ(*asked, (std::vector<std::string>{"-v", "en-gb", "-s", "120", "-b", "1", "--"}));
  // The phoneme arguments reuse the voice at index 1 and leave out the rate.
  EXPECT_EQ(*platform_engine().phoneme_arguments(*asked),
            (std::vector<std::string>{"-q", "-x", "-v", "en-gb", "-b", "1", "--"}));
}

}  // namespace
