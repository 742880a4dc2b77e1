// Reading and replacing word.settings.
#include <cerrno>
#include <memory>

#include "review/settings.h"
#include "word_store/word_list_file.h"

namespace {

// word.settings's bytes as they are now in text.
FileStatus read_settings_text(Disk& disk, std::string& text) {
  // Read to a byte past the limit at most: a larger file is refused as a
  // whole, never read in part.
  const FileStatus status =
      read_file_text(disk, kSettingsName, static_cast<std::size_t>(kMaxSettingsBytes) + 1, &text);
  if (status.is(FileStatus::Kind::kMissing)) return status;
  if (text.size() > static_cast<std::size_t>(kMaxSettingsBytes))
    return {FileStatus::Kind::kTooLarge};
  return status;
}

}  // namespace

LoadedSettings read_settings_file(Disk& disk) {
  LoadedSettings loaded;
  std::string text;
  loaded.status = read_settings_text(disk, text);
  if (loaded.status.ok()) loaded.parsed = parse_settings(text);
  return loaded;
}

bool update_settings_file(Disk& disk, const ReviewSettings& given, std::string* reason) {
  // Every copy updates the settings under word.list's lock, not under a lock
  // on word.settings: that file is replaced, which Windows refuses while it
  // is open. Locked only to read, so a read-only list does not stop it.
  FileStatus status;
  const std::unique_ptr<AppendFile> list =
      disk.lock(kWordListName, IfMissing::kFail, Access::kReadOnly, &status);
  if (!list) {
    *reason =
        describe_file_error(status.is(FileStatus::Kind::kMissing) ? ENOENT : status.error_number);
    return false;
  }
  std::string text;
  const FileStatus read = read_settings_text(disk, text);
  if (read.is(FileStatus::Kind::kUnreadable) || read.is(FileStatus::Kind::kTooLarge)) {
    *reason = read.is(FileStatus::Kind::kTooLarge) ? "文件太大" : "无法读取";
    return false;
  }
  const std::string updated = updated_settings_text(text, given);
  if (updated == text) return true;
  // A new file is made only where nothing is, never through a link to nowhere.
  if (read.is(FileStatus::Kind::kMissing)) {
    if (disk.create_new_file(kSettingsName, updated)) return true;
    *reason = "无法创建文件";
    return false;
  }
  int error = 0;
  if (disk.replace_file(kSettingsName, updated, &error)) return true;
  *reason = describe_file_error(error);
  return false;
}
