// Reading the languages a SAPI voice says it speaks.
#include "speech/voice_language_win32.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

int english_score(const wchar_t* languages) {
  int score = 0;
  const wchar_t* cursor = languages;
  while (*cursor != L'\0') {
    wchar_t* end = nullptr;
    const unsigned long id = std::wcstoul(cursor, &end, 16);
    // A piece that is no number is passed over, not taken for the end.
    if (end != cursor && (*end == L';' || *end == L'\0') &&
        PRIMARYLANGID(static_cast<LANGID>(id)) == LANG_ENGLISH) {
      score = std::max(score, id == 0x409 ? 2 : 1);
    }
    const wchar_t* separator = std::wcschr(cursor, L';');
    if (separator == nullptr) break;
    cursor = separator + 1;
  }
  return score;
}
