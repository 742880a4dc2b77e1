// Speaking an English word aloud through the speech engine the platform
// offers, for dictation. Speaking never holds up the prompt for long: a word
// is handed to the engine and the caller goes on.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// How a word is spoken: which English and how fast.
struct SpeechVoice {
  std::string accent = "en-us";  // "en-us" or "en-gb", where the engine has it
  int rate = 150;                // words a minute
};

// How long the speaker waits on its engine, given by the caller: the program
// waits a second; tests of an engine that hangs, a few milliseconds.
struct SpeechPatience {
  // For the word before to end (a new word, soundless(), the end), after
  // which it is cut off.
  std::chrono::milliseconds word;
  // For the engine to list its voices or print a word's phonemes.
  std::chrono::milliseconds listing;
};

class Speaker {
 public:
  // The platform's engine.
  Speaker(const SpeechVoice& voice, const SpeechPatience& patience);
  // Another engine, built by the platform's code (tests give a stand-in).
  class Engine;
  explicit Speaker(std::unique_ptr<Engine> engine);
  // A word still being spoken is given the word patience to finish, then
  // stopped.
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Whether an engine with an English voice is there. The first call looks
  // (for at most about the listing patience); later calls give the same
  // answer.
  bool has_english_voice();

  // Starts speaking word (UTF-8) and returns. A word still being spoken is
  // given the word patience to end, then stopped. Nothing happens without an
  // English voice; an engine that fails or hangs is never waited for longer.
  void speak(std::string_view word);

  // Waits (at most the word patience) for the word last given to speak to end,
  // and returns what the engine said on its error output when it ended
  // saying it could play no sound (espeak-ng ends well, with messages from
  // the sound system, where there is no sound card); none when it played, is
  // still playing, or failed otherwise.
  std::optional<std::string> soundless();

  // The engine's phonemes for a word (UTF-8), so that words that sound the
  // same can be told; none where the engine gives none.
  std::optional<std::string> phonemes(std::string_view word);

 private:
  std::unique_ptr<Engine> engine_;
};

// What a learner without an English voice should install, in one Chinese
// phrase for this platform.
std::string_view voice_install_advice();
