// Terminal controls for the Windows console, through the console API. When
// output is redirected there is no screen to clear, so nothing is written.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/native_console.h"
#include "text/wide_text_win32.h"

namespace {

// The console's title before the program set its own, given back on leaving.
std::wstring found_title;
bool title_taken = false;

void give_title_back() {
  if (title_taken) SetConsoleTitleW(found_title.c_str());
}

BOOL WINAPI on_console_event(DWORD) {
  give_title_back();
  // Then the system ends the program as it always did.
  return FALSE;
}

}  // namespace

void set_console_title(std::string_view title) {
  if (!title_taken) {
    wchar_t buffer[1024];
    // An empty title is a title too; only an error (no console) leaves none.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetConsoleTitleW(buffer, sizeof buffer / sizeof buffer[0]);
    if (length > 0 || GetLastError() == ERROR_SUCCESS) {
      found_title.assign(buffer, length);
      title_taken = true;
    }
  }
  const std::optional<std::wstring> wide = gbk_to_wide(title);
  if (wide) SetConsoleTitleW(wide->c_str());
}

void clear_screen() {
  flush_output();
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD written;
  FillConsoleOutputCharacterW(out, L' ', cells, home, &written);
  FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &written);
  SetConsoleCursorPosition(out, home);
}

void open_terminal() { SetConsoleCtrlHandler(on_console_event, TRUE); }

void close_terminal() {
  SetConsoleCtrlHandler(on_console_event, FALSE);
  give_title_back();
}

void hold_window_before_exit() {
  if (native_console_in() == nullptr || native_console_out() == nullptr) return;
  // One process on the console: nobody started the program from a console
  // window that would stay open afterwards.
  DWORD processes[2];
  if (GetConsoleProcessList(processes, 2) != 1) return;
  say("按回车键关闭窗口");
  flush_output();
  // Straight from the console, after dropping what was typed ahead: that is
  // not the answer, and would close the window before the message is read.
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  wchar_t typed[256];
  DWORD count = 0;
  while (ReadConsoleW(input, typed, sizeof typed / sizeof typed[0], &count, nullptr) && count > 0 &&
         typed[count - 1] != L'\n') {
  }
}

bool err_is_terminal() { return native_console_err() != nullptr; }

// The console takes colour sequences once asked to (Windows 10 and later);
// an older one that refuses gets plain characters.
bool out_takes_colour() {
  const char* no_colour = std::getenv("NO_COLOR");
  if (native_console_out() == nullptr || (no_colour != nullptr && *no_colour != '\0')) {
    return false;
  }
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  return GetConsoleMode(out, &mode) &&
         SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}
