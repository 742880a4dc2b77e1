// File access on Windows. Every handle shares reading, writing and deleting,
// so the start-up stream and the appends can be open on word.list at once and
// other programs may still rename or replace it. Line breaks are stored as
// CR LF, as text mode would. The list is read in binary mode: a carriage return
// is whitespace anyway, and text mode would end the file at a Ctrl+Z byte, so
// words added after one would be on disk yet never read again.
// Windows 10's declarations, for the POSIX rename (FileRenameInfoEx); where
// the system lacks it, the rename by name is used instead.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A000002
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "text/text_hash.h"
#include "text/wide_text_win32.h"
#include "word_store/file_access.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A line break already CR LF (a file read back and written again, as
// word.settings is) stays as it is.
std::string with_crlf(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + 8);
  for (char byte : bytes) {
    if (byte == '\n' && (text.empty() || text.back() != '\r')) text.push_back('\r');
    text.push_back(byte);
  }
  return text;
}

OVERLAPPED at_offset(long long offset) {
  OVERLAPPED where = {};
  where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
  where.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
  return where;
}

bool write_at(HANDLE file, long long offset, const std::string& bytes) {
  OVERLAPPED where = at_offset(offset);
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, &where) &&
         written == bytes.size();
}

long long size_of(HANDLE file) {
  LARGE_INTEGER size;
  return GetFileSizeEx(file, &size) ? size.QuadPart : -1;
}

bool cut_to_size(HANDLE file, long long size) {
  FILE_END_OF_FILE_INFO end = {};
  end.EndOfFile.QuadPart = size;
  return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0;
}

// Windows byte-range locks are mandatory for the range they cover, so the
// lock sits on one byte far past any real data: it orders the copies of the
// program without ever stopping anyone's reads or writes.
OVERLAPPED lock_range() { return at_offset(0x7FFFFFFF00000000LL); }

bool is_file_at(HANDLE held, const char* path) {
  HANDLE now =
      CreateFileA(path, 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (now == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a;
  BY_HANDLE_FILE_INFORMATION b;
  const bool same = GetFileInformationByHandle(held, &a) && GetFileInformationByHandle(now, &b) &&
                    a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                    a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  CloseHandle(now);
  return same;
}

bool is_missing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

struct NativeFile {
  HANDLE handle;
};

std::FILE* open_for_reading(const char* path, FileStatus* status, long long* size) {
  // The path is in the program's own encoding, GBK: opened through UTF-16 it
  // is found whatever the system's code page.
  const std::optional<std::wstring> wide = gbk_to_wide(path);
  HANDLE file = wide ? CreateFileW(wide->c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr)
                     : INVALID_HANDLE_VALUE;
  if (!wide) SetLastError(ERROR_FILE_NOT_FOUND);
  if (file == INVALID_HANDLE_VALUE) {
    *status = {
        is_missing(GetLastError()) ? FileStatus::Kind::kMissing : FileStatus::Kind::kUnreadable,
        static_cast<int>(GetLastError())};
    return nullptr;
  }
  const long long length = size_of(file);
  const int fd = GetFileType(file) == FILE_TYPE_DISK && length >= 0
                     ? _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY)
                     : -1;
  if (fd < 0) {
    CloseHandle(file);
    *status = {FileStatus::Kind::kUnreadable};
    return nullptr;
  }
  std::FILE* stream = _fdopen(fd, "r");
  if (stream == nullptr) {
    _close(fd);
    *status = {FileStatus::Kind::kUnreadable};
    return nullptr;
  }
  *status = {};
  *size = length;
  return stream;
}

bool seek_stream(std::FILE* stream, long long offset) {
  return offset >= 0 && _fseeki64(stream, offset, SEEK_SET) == 0;
}

bool create_new_file(const char* path, std::string_view contents) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = write_at(file, 0, with_crlf(contents)) && FlushFileBuffers(file);
  const bool closed = CloseHandle(file) != 0;
  if (written && closed) return true;
  DeleteFileA(path);
  return false;
}

// Renames the open file over path the POSIX way (Windows 10 and later): a
// file still open elsewhere, as a list is under the lock of the copy
// rewriting it, is replaced all the same.
bool rename_over(HANDLE file, const char* path) {
  const std::optional<std::wstring> name = gbk_to_wide(path);
  if (!name) return false;
  std::string room(sizeof(FILE_RENAME_INFO) + name->size() * sizeof(wchar_t), '\0');
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(room.data());
  info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
  info->FileNameLength = static_cast<DWORD>(name->size() * sizeof(wchar_t));
  std::copy(name->begin(), name->end(), info->FileName);
  return SetFileInformationByHandle(file, FileRenameInfoEx, info,
                                    static_cast<DWORD>(room.size())) != 0;
}

bool replace_file(const char* path, std::string_view contents, int* error, LineBreaks breaks,
                  Links links) {
  // A link the learner made stays a link: what it names is replaced. A link
  // to nothing names no file to replace, and none is made through it.
  std::string target = path;
  const DWORD attributes = GetFileAttributesA(path);
  if (links == Links::kFollowed && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    HANDLE named = CreateFileA(path, 0, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
      *error = static_cast<int>(GetLastError());
      return false;
    }
    char final_path[MAX_PATH * 4];
    const DWORD length =
        GetFinalPathNameByHandleA(named, final_path, sizeof final_path, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= sizeof final_path) *error = static_cast<int>(GetLastError());
    CloseHandle(named);
    if (length == 0 || length >= sizeof final_path) return false;
    target.assign(final_path, length);
  }
  // An unpredictable name beside the target, created only where nothing is,
  // never through a link, so nothing planted under a temporary name is
  // written to.
  std::string temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".new-%016llx",
                  static_cast<unsigned long long>(unpredictable_bits()));
    temporary = target + suffix;
    file = CreateFileA(temporary.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    *error = static_cast<int>(GetLastError());
    return false;
  }
  const std::string bytes =
      breaks == LineBreaks::kPlatform ? with_crlf(contents) : std::string(contents);
  bool done = write_at(file, 0, bytes) && FlushFileBuffers(file);
  if (!done) *error = static_cast<int>(GetLastError());
  const bool renamed = done && rename_over(file, target.c_str());
  CloseHandle(file);
  // Older systems rename by name, which a file open elsewhere refuses.
  if (done && !renamed &&
      !MoveFileExA(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    *error = static_cast<int>(GetLastError());
    done = false;
  }
  if (!done) DeleteFileA(temporary.c_str());
  return done;
}

std::string describe_file_error(int error) {
  switch (static_cast<DWORD>(error)) {
    case ERROR_ACCESS_DENIED:
      return "没有权限";
    case ERROR_WRITE_PROTECT:
      return "磁盘有写保护";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "磁盘已满";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "文件正被其他程序使用";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "文件不存在";
    case ERROR_DIRECTORY:
      return "不是普通文件";
    default:
      return "系统错误" + std::to_string(error);
  }
}

LockedFile::LockedFile() = default;

LockedFile::~LockedFile() {
  // Closing the handle releases the lock.
  if (file_) CloseHandle(file_->handle);
}

// Nothing is renamed over a file here (see replace_with): its own lock is enough.
FileStatus LockedFile::open(const char* path, IfMissing if_missing, Access access, Renamed) {
  // Another program may rename a new file over the path, or delete it, between
  // our open and our lock; then try again on what is there now. LockFileEx
  // needs read or write access, so a read-only file can be locked too.
  const DWORD wanted = access == Access::kReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  for (int attempt = 0; attempt < 100; ++attempt) {
    HANDLE file = CreateFileA(path, wanted, kShareAll, nullptr,
                              if_missing == IfMissing::kCreate ? OPEN_ALWAYS : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      error_ = static_cast<int>(GetLastError());
      return {is_missing(GetLastError()) ? FileStatus::Kind::kMissing : FileStatus::Kind::kFailed,
              error_};
    }
    OVERLAPPED range = lock_range();
    if (GetFileType(file) != FILE_TYPE_DISK) {
      error_ = ERROR_DIRECTORY;
      CloseHandle(file);
      return {FileStatus::Kind::kFailed, error_};
    }
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &range)) {
      error_ = static_cast<int>(GetLastError());
      CloseHandle(file);
      return {FileStatus::Kind::kFailed, error_};
    }
    file_ = std::make_unique<NativeFile>(NativeFile{file});
    if (still_at(path)) return {};
    CloseHandle(file);
    file_.reset();
  }
  return {FileStatus::Kind::kFailed, error_};
}

bool LockedFile::still_at(const char* path) { return file_ && is_file_at(file_->handle, path); }

long long LockedFile::size() { return file_ ? size_of(file_->handle) : -1; }

long long LockedFile::read_at(long long offset, char* buffer, std::size_t count) {
  if (!file_) return -1;
  OVERLAPPED where = at_offset(offset);
  DWORD got = 0;
  if (ReadFile(file_->handle, buffer, static_cast<DWORD>(count), &got, &where)) return got;
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  error_ = static_cast<int>(GetLastError());
  return -1;
}

bool LockedFile::append(std::string_view bytes) {
  if (!file_) return false;
  const long long end = size_of(file_->handle);
  if (end >= 0 && write_at(file_->handle, end, with_crlf(bytes))) return true;
  error_ = static_cast<int>(GetLastError());
  return false;
}

// A file open here cannot be renamed over, so the batch is appended in place.
LockedFile::Replaced LockedFile::replace_with(const char*, long long, std::string_view added) {
  return append_synced(added) ? Replaced::kDone : Replaced::kFailed;
}

bool LockedFile::sync() {
  if (!file_) return false;
  if (FlushFileBuffers(file_->handle)) return true;
  error_ = static_cast<int>(GetLastError());
  return false;
}

void LockedFile::cut_to(long long size) {
  if (!file_ || size_of(file_->handle) <= size) return;
  cut_to_size(file_->handle, size);
  FlushFileBuffers(file_->handle);
}
