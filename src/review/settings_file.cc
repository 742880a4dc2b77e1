// Reading and replacing word.settings.
#include <memory>

#include "review/settings.h"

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
  if (size > kMaxSettingsBytes) {
    loaded.status = SettingsRead::kTooLarge;
    return loaded;
  }
  std::string text;
  char piece[4096];
  for (;;) {
    const long long got = file->read(piece, sizeof piece);
    if (got < 0) {
      loaded.status = SettingsRead::kUnreadable;
      return loaded;
    }
    if (got == 0) break;
    text.append(piece, static_cast<std::size_t>(got));
    // Grown since it was opened: refused as a whole, never read in part.
    if (text.size() > kMaxSettingsBytes) {
      loaded.status = SettingsRead::kTooLarge;
      return loaded;
    }
  }
  loaded.status = SettingsRead::kRead;
  loaded.parsed = parse_settings(text);
  return loaded;
}

bool update_settings_file(Disk& disk, const ReviewSettings& given, std::string* reason) {
  // Locked only to read, so a file the learner made read-only can still be
  // replaced where the folder allows it.
  for (int attempt = 0; attempt < 3; ++attempt) {
    LockedFile::Status status;
    int error = 0;
    const std::unique_ptr<AppendFile> file =
        disk.lock(kSettingsName, false, false, &status, &error);
    if (status == LockedFile::Status::kMissing) {
      // Made only where nothing is, never through a link to nowhere; when
      // another copy made it meanwhile, its settings are read and kept.
      if (disk.create_new_file(kSettingsName, updated_settings_text("", given))) return true;
      continue;
    }
    if (!file) {
      *reason = describe_file_error(error);
      return false;
    }
    const long long size = file->size();
    if (size < 0 || size > kMaxSettingsBytes) {
      *reason = size < 0 ? describe_file_error(file->error()) : "文件太大";
      return false;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    for (std::size_t got = 0; got < text.size();) {
      const long long piece =
          file->read_at(static_cast<long long>(got), text.data() + got, text.size() - got);
      if (piece <= 0) {
        *reason = describe_file_error(file->error());
        return false;
      }
      got += static_cast<std::size_t>(piece);
    }
    const std::string updated = updated_settings_text(text, given);
    if (updated == text || disk.replace_file(kSettingsName, updated, &error)) return true;
    *reason = describe_file_error(error);
    return false;
  }
  *reason = "无法创建文件";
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
