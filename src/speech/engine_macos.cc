// On macOS the engine is say. An English voice is named, since the system's
// own may well be a Chinese one; the word is read from standard input, so
// nothing in it can be taken for an option.
#include <algorithm>

#include "speech/engine_command.h"
#include "speech/speech.h"
#include "text/token_walk.h"

namespace {

// `say -v ?` prints one line per voice: its name (which may hold spaces), its
// locale such as "en_US", then '#' and a sample sentence. A voice of the
// accent asked for is taken where there is a choice.
std::optional<std::vector<std::string>> say_arguments(std::string_view listing,
                                                      const SpeechVoice& wanted) {
  const std::string locale = wanted.accent == "en-gb" ? "en_GB" : "en_US";
  std::string voice;
  bool matching = false;
  while (!listing.empty()) {
    const std::size_t end = std::min(listing.find('\n'), listing.size());
    const std::string_view line = listing.substr(0, std::min(end, listing.find('#')));
    listing.remove_prefix(std::min(end + 1, listing.size()));
    TokenWalk walk;
    walk.feed(line);
    walk.finish();
    Token token;
    std::string_view field;  // the locale, after the name
    std::string_view name;
    while (walk.next(token) == TokenWalk::Step::kToken) {
      if (token.text.substr(0, 3) == "en_" && !name.empty()) {
        field = token.text;
        break;
      }
      name = line.substr(0, static_cast<std::size_t>(walk.position()));
    }
    if (field.empty()) continue;
    const std::size_t start = name.find_first_not_of(' ');
    if (voice.empty() || (!matching && field == locale)) {
      voice = std::string(name.substr(start));
      matching = field == locale;
    }
  }
  if (voice.empty()) return std::nullopt;
  return std::vector<std::string>{"-v", voice, "-r", std::to_string(wanted.rate), "-f", "-"};
}

}  // namespace

EngineCommand platform_engine() { return {"say", {"-v", "?"}, say_arguments, true}; }

std::string_view voice_install_advice() {
  return "请在“系统设置 > 辅助功能 > 朗读内容”中添加英语声音";
}
