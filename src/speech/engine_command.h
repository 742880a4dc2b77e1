// Linux and macOS: a speech engine is a program found on PATH, run once to
// list its English voices and once per word spoken.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/speech.h"

struct EngineCommand {
  std::string program;  // a name looked up on PATH
  std::vector<std::string> list_voices;
  // From what list_voices printed: the arguments that speak a word with an
  // English voice, the accent asked for where there is one, or nullopt when
  // it names none.
  std::optional<std::vector<std::string>> (*speaking_arguments)(std::string_view listing,
                                                                const SpeechVoice& voice);
  // The word is written to the engine's standard input; else it is the
  // argument after the speaking arguments.
  bool word_on_stdin = false;
  // From the speaking arguments: the arguments that print a word's phonemes
  // (the word comes after them), or none where the engine cannot.
  std::optional<std::vector<std::string>> (*phoneme_arguments)(
      const std::vector<std::string>& speaking) = nullptr;
};

// The platform's engine: espeak-ng on Linux, say on macOS.
EngineCommand platform_engine();

// A speaker on any engine run as a program; tests give it a stand-in.
std::unique_ptr<Speaker> make_speaker(EngineCommand command, SpeechVoice voice,
                                      SpeechPatience patience);
