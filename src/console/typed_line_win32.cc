// A typed line from the Windows console: the console's CR LF becomes the '\n'
// a redirected stdin gives too, Ctrl+Z ends input as it always has, and a
// character that GBK cannot hold refuses the whole line, so no '?' ever
// stands in for what was typed.
#include "console/typed_line_win32.h"

#include "text/wide_text_win32.h"

const char kRefusedLineNotice[] = "输入中有单词表无法保存的字符，这一行没有被接受，请重新输入\n";

TypedLine take_typed_line(std::wstring_view line) {
  const size_t end_of_input = line.find(L'\x1a');
  const bool ends_input = end_of_input != std::wstring_view::npos;
  std::wstring text(line.substr(0, end_of_input));
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0) {
    text.replace(text.size() - 2, 2, L"\n");
  }
  return {wide_to_gbk(text), ends_input};
}
