// Choosing say's voice from what `say -v ?` prints: an English one, American
// first unless British is asked for, named in full even when its name holds spaces.
#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "speech/engine_command.h"

namespace {

TEST(SayVoices, AnEnglishVoiceIsChosenFromTheListingAmericanFirst) {
  const auto choose = platform_engine().speaking_arguments;
  const auto arguments = [choose](std::string_view listing) {
    return choose(listing, SpeechVoice());
  };
  EXPECT_EQ(arguments(""), std::nullopt);
  EXPECT_EQ(arguments("Ting-Ting           zh_CN    # 你好！我叫Ting-Ting。\n"), std::nullopt);
  EXPECT_EQ(arguments("Daniel              en_GB    # Hello! My name is Daniel.\n"),
            (std::vector<std::string>{"-v", "Daniel", "-r", "150", "-f", "-"}));
  EXPECT_EQ(arguments("Alice               it_IT    # Ciao! Mi chiamo Alice.\n"
                      "Daniel              en_GB    # Hello! My name is Daniel.\n"
                      "Eddy (English (US)) en_US    # Hello! My name is Eddy.\n"
                      "Ting-Ting           zh_CN    # 你好！我叫Ting-Ting。\n"),
            (std::vector<std::string>{"-v", "Eddy (English (US))", "-r", "150", "-f", "-"}));
  EXPECT_EQ(choose("Eddy (English (US)) en_US    # Hello! My name is Eddy.\n"
                   "Daniel              en_GB    # Hello! My name is Daniel.\n",
                   SpeechVoice{"en-gb", 200}),
            (std::vector<std::string>{"-v", "Daniel", "-r", "200", "-f", "-"}));
}

}  // namespace
