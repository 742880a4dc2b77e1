// On Linux the engine is espeak-ng (Debian's package of that name). The word
// comes after "--", so one starting with '-' is still a word.
#include <algorithm>

#include "speech/engine_command.h"
#include "speech/speech.h"
#include "text/token_walk.h"

namespace {

// `espeak-ng --voices=en` prints a heading, then one line per English voice
// whose second field is its language, such as "en-us". The accent asked for
// is taken where there is a choice.
std::optional<std::vector<std::string>> espeak_arguments(std::string_view listing,
                                                         const SpeechVoice& voice) {
  std::string language;
  bool heading = true;
  while (!listing.empty()) {
    const std::size_t end = std::min(listing.find('\n'), listing.size());
    const std::string_view line = listing.substr(0, end);
    listing.remove_prefix(std::min(end + 1, listing.size()));
    if (heading) {
      heading = false;
      continue;
    }
    TokenWalk walk;
    walk.feed(line);
    walk.finish();
    Token second;
    if (walk.next(second) != TokenWalk::Step::kToken ||
        walk.next(second) != TokenWalk::Step::kToken) {
      continue;
    }
    const std::string_view field = second.text;
    const bool english = field == "en" || field.substr(0, 3) == "en-";
    if (english && (language.empty() || field == voice.accent)) language = field;
  }
  if (language.empty()) return std::nullopt;
  // -b 1: the word is UTF-8.
  return std::vector<std::string>{"-v", language, "-s", std::to_string(voice.rate),
                                  "-b", "1",      "--"};
}

// -q -x: the phonemes printed, nothing played, in the voice that speaks.
std::optional<std::vector<std::string>> espeak_phonemes(const std::vector<std::string>& speaking) {
  return std::vector<std::string>{"-q", "-x", "-v", speaking[1], "-b", "1", "--"};
}

}  // namespace

EngineCommand platform_engine() {
  return {"espeak-ng", {"--voices=en"}, espeak_arguments, false, espeak_phonemes};
}

std::string_view voice_install_advice() {
  return "请安装espeak-ng（如 sudo apt install espeak-ng）";
}
