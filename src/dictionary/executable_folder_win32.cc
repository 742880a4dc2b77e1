// The running executable's folder on Windows, in GBK as every path the program
// opens (a folder with Chinese characters in its name works as any other).
#include <windows.h>

#include <optional>
#include <string>

#include "dictionary/executable_folder.h"
#include "text/wide_text_win32.h"

std::string executable_folder() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return "";
  path.resize(length);
  path.resize(path.find_last_of(L"\\/") + 1);
  const std::optional<std::string> gbk = wide_to_gbk(path);
  return gbk ? *gbk : "";
}
