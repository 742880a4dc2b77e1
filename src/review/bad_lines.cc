// Bad lines named by number, in one warning line.
#include "review/bad_lines.h"

std::string bad_lines_warning(const char* file_name, const std::vector<int>& bad_lines) {
  std::string numbers;
  for (const int line : bad_lines) {
    if (!numbers.empty()) numbers += "、";
    numbers += std::to_string(line);
  }
  return std::string("警告：") + file_name + "第" + numbers + "行无法识别，已忽略\n";
}
