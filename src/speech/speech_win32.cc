// Windows: SAPI's ISpVoice through COM. Speaking is asynchronous, so typing
// goes on while a word is heard; a new word waits for the one before as long
// as the caller's patience, then purges it. The
// word is never read as SAPI's XML, so nothing in it can change the voice.
#include <windows.h>
// windows.h first: sapi.h needs its types.
#include <sapi.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <utility>

#include "speech/speech.h"
#include "speech/voice_language_win32.h"
#include "text/wide_text_win32.h"

namespace {

// The installed voice that speaks English best, or null.
ISpObjectToken* english_voice() {
  ISpObjectTokenCategory* category = nullptr;
  if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                              IID_ISpObjectTokenCategory, reinterpret_cast<void**>(&category)))) {
    return nullptr;
  }
  IEnumSpObjectTokens* tokens = nullptr;
  if (FAILED(category->SetId(SPCAT_VOICES, FALSE)) ||
      FAILED(category->EnumTokens(nullptr, nullptr, &tokens))) {
    category->Release();
    return nullptr;
  }
  ISpObjectToken* best = nullptr;
  int best_score = 0;
  ISpObjectToken* token = nullptr;
  while (tokens->Next(1, &token, nullptr) == S_OK) {
    int score = 0;
    ISpDataKey* attributes = nullptr;
    if (SUCCEEDED(token->OpenKey(L"Attributes", &attributes))) {
      wchar_t* languages = nullptr;
      if (SUCCEEDED(attributes->GetStringValue(L"Language", &languages))) {
        score = english_score(languages);
        CoTaskMemFree(languages);
      }
      attributes->Release();
    }
    if (score > best_score) {
      if (best != nullptr) best->Release();
      best = token;
      best_score = score;
    } else {
      token->Release();
    }
  }
  tokens->Release();
  category->Release();
  return best;
}

}  // namespace

class Speaker::Engine {
 public:
  explicit Engine(const SpeechPatience& patience)
      : word_patience_(static_cast<ULONG>(patience.word.count())),
        com_started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~Engine() {
    if (voice_ != nullptr) {
      voice_->WaitUntilDone(word_patience_);
      voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
      voice_->Release();
    }
    if (com_started_) CoUninitialize();
  }

  bool has_english_voice() {
    if (!looked_) {
      looked_ = true;
      look_for_voice();
    }
    return voice_ != nullptr;
  }

  void speak(std::string_view word) {
    if (!has_english_voice()) return;
    const std::wstring wide = utf8_to_wide(word).value_or(L"");
    if (wide.empty()) return;
    voice_->WaitUntilDone(word_patience_);
    voice_->Speak(wide.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
  }

 private:
  void look_for_voice() {
    ISpObjectToken* token = english_voice();
    if (token == nullptr) return;
    ISpVoice* voice = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                   reinterpret_cast<void**>(&voice)))) {
      if (SUCCEEDED(voice->SetVoice(token))) {
        // A little slower than usual, for dictation.
        voice->SetRate(-1);
        voice_ = voice;
      } else {
        voice->Release();
      }
    }
    token->Release();
  }

  const ULONG word_patience_;  // milliseconds
  bool com_started_;
  bool looked_ = false;
  ISpVoice* voice_ = nullptr;
};

// SAPI chooses among the system's English voices itself, at its own pace:
// the accent and rate asked for, and the listing patience, are for the
// engines run as programs.
Speaker::Speaker(const SpeechVoice&, const SpeechPatience& patience)
    : engine_(std::make_unique<Engine>(patience)) {}
Speaker::Speaker(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
Speaker::~Speaker() = default;
bool Speaker::has_english_voice() { return engine_->has_english_voice(); }
void Speaker::speak(std::string_view word) { engine_->speak(word); }
// SAPI says nothing of a missing sound device, nor gives phonemes.
std::optional<std::string> Speaker::soundless() { return std::nullopt; }
std::optional<std::string> Speaker::phonemes(std::string_view) { return std::nullopt; }

std::string_view voice_install_advice() {
  return "请在Windows“设置 > 时间和语言 > 语音”中添加英语语音";
}
