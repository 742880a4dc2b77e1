// Terminal controls for the Windows console, through the console API. When
// output is redirected there is no screen to clear, so nothing is written.
#include <windows.h>

#include <string>

#include "console/console.h"

void set_console_title(std::string_view title) { SetConsoleTitleA(std::string(title).c_str()); }

void clear_screen() {
  flush_output();
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD written;
  FillConsoleOutputCharacterA(out, ' ', cells, home, &written);
  FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &written);
  SetConsoleCursorPosition(out, home);
}
