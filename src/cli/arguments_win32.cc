// Arguments on Windows: argv is in the system's ANSI code page, which cannot
// spell Chinese file names unless it is 936, so they are taken as UTF-16.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "cli/arguments.h"
#include "text/wide_text_win32.h"

std::vector<std::string> command_arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) {
    std::wstring argument(wide[i]);
    std::optional<std::string> text = wide_to_gbk(argument);
    if (!text) {
      // '?' is no character of any file name on Windows.
      for (wchar_t& c : argument)
        if (!wide_to_gbk(std::wstring_view(&c, 1))) c = L'?';
      text = wide_to_gbk(argument);
    }
    args.push_back(text.value_or(std::string()));
  }
  LocalFree(wide);
  return args;
}
