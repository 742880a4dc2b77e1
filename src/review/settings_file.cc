// Reading and replacing word.settings.
#include <cerrno>
#include <memory>

#include "review/settings.h"
#include "word_store/word_list_file.h"

namespace {

// word.settings's bytes as they are now in text.
SettingsRead read_settings_text(Disk& disk, std::string& text) {
  OpenStatus status;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(kSettingsName, &status, &size);
  if (!file)
    return status == OpenStatus::kMissing ? SettingsRead::kMissing : SettingsRead::kUnreadable;
  if (size > kMaxSettingsBytes) return SettingsRead::kTooLarge;
  char piece[4096];
  for (;;) {
    const long long got = file->read(piece, sizeof piece);
    if (got < 0) return SettingsRead::kUnreadable;
    if (got == 0) return SettingsRead::kRead;
    text.append(piece, static_cast<std::size_t>(got));
    // Grown since it was opened: refused as a whole, never read in part.
    if (text.size() > kMaxSettingsBytes) return SettingsRead::kTooLarge;
  }
}

}  // namespace

LoadedSettings read_settings_file(Disk& disk) {
  LoadedSettings loaded;
  std::string text;
  loaded.status = read_settings_text(disk, text);
  if (loaded.status == SettingsRead::kRead) loaded.parsed = parse_settings(text);
  return loaded;
}

bool update_settings_file(Disk& disk, const ReviewSettings& given, std::string* reason) {
  // Every copy updates the settings under word.list's lock, not under a lock
  // on word.settings: that file is replaced, which Windows refuses while it
  // is open. Locked only to read, so a read-only list does not stop it.
  LockedFile::Status status;
  int error = 0;
  const std::unique_ptr<AppendFile> list = disk.lock(kWordListName, false, false, &status, &error);
  if (!list) {
    *reason = describe_file_error(status == LockedFile::Status::kMissing ? ENOENT : error);
    return false;
  }
  std::string text;
  const SettingsRead read = read_settings_text(disk, text);
  if (read == SettingsRead::kUnreadable || read == SettingsRead::kTooLarge) {
    *reason = read == SettingsRead::kTooLarge ? "文件太大" : "无法读取";
    return false;
  }
  const std::string updated = updated_settings_text(text, given);
  if (updated == text) return true;
  // A new file is made only where nothing is, never through a link to nowhere.
  if (read == SettingsRead::kMissing) {
    if (disk.create_new_file(kSettingsName, updated)) return true;
    *reason = "无法创建文件";
    return false;
  }
  if (disk.replace_file(kSettingsName, updated, &error)) return true;
  *reason = describe_file_error(error);
  return false;
}
