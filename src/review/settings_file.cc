// Reading and replacing word.settings.
#include <cstdio>
#include <memory>

#include "review/settings.h"
#include "word_store/file_access.h"

namespace {

// Far more than the three settings and a few comments take; a longer file
// is read up to here.
constexpr std::size_t kMaxSettingsBytes = 1 << 16;

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

LoadedSettings read_settings_file() {
  LoadedSettings loaded;
  OpenStatus status;
  long long size = 0;
  std::unique_ptr<std::FILE, Closer> file(open_for_reading(kSettingsName, &status, &size));
  if (!file) {
    loaded.status =
        status == OpenStatus::kMissing ? SettingsRead::kMissing : SettingsRead::kUnreadable;
    return loaded;
  }
  std::string text(kMaxSettingsBytes, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (std::ferror(file.get())) {
    loaded.status = SettingsRead::kUnreadable;
    return loaded;
  }
  loaded.status = SettingsRead::kRead;
  loaded.parsed = parse_settings(text);
  return loaded;
}

bool write_settings_file(const ReviewSettings& settings, std::string* reason) {
  int error = 0;
  if (replace_file(kSettingsName, settings_text(settings), &error)) return true;
  *reason = describe_file_error(error);
  return false;
}

std::string bad_settings_warning(const std::vector<int>& bad_lines) {
  std::string numbers;
  for (const int line : bad_lines) {
    if (!numbers.empty()) numbers += "、";
    numbers += std::to_string(line);
  }
  return std::string("警告：") + kSettingsName + "第" + numbers + "行无法识别，已忽略\n";
}
