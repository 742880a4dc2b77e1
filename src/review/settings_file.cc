// Reading and replacing word.settings.
#include <memory>

#include "review/settings.h"

namespace {

// Far more than the three settings and a few comments take; a longer file
// is read up to here.
constexpr std::size_t kMaxSettingsBytes = 1 << 16;

}  // namespace

LoadedSettings read_settings_file(Disk& disk) {
  LoadedSettings loaded;
  OpenStatus status;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(kSettingsName, &status, &size);
  if (!file) {
    loaded.status =
        status == OpenStatus::kMissing ? SettingsRead::kMissing : SettingsRead::kUnreadable;
    return loaded;
  }
  std::string text(kMaxSettingsBytes, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const long long piece = file->read(text.data() + got, text.size() - got);
    if (piece < 0) {
      loaded.status = SettingsRead::kUnreadable;
      return loaded;
    }
    if (piece == 0) break;
    got += static_cast<std::size_t>(piece);
  }
  text.resize(got);
  loaded.status = SettingsRead::kRead;
  loaded.parsed = parse_settings(text);
  return loaded;
}

bool write_settings_file(Disk& disk, const ReviewSettings& settings, std::string* reason) {
  int error = 0;
  if (disk.replace_file(kSettingsName, settings_text(settings), &error)) return true;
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
