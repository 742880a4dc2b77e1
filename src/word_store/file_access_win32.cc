// File access on Windows. Every handle shares reading, writing and deleting,
// so the start-up stream and the append stream can be open on word.list at
// once. Line breaks are stored as CR LF, as text mode would.
#include <errno.h>
#include <io.h>
#include <share.h>
#include <windows.h>

#include <string>

#include "word_store/file_access.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string with_crlf(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + 8);
  for (char byte : bytes) {
    if (byte == '\n') text.push_back('\r');
    text.push_back(byte);
  }
  return text;
}

// One WriteFile at the end of the file: the system places the whole buffer
// after whatever another program appended, never in between.
DWORD write_at_end(HANDLE file, const std::string& bytes) {
  OVERLAPPED at_end = {};
  at_end.Offset = 0xFFFFFFFF;
  at_end.OffsetHigh = 0xFFFFFFFF;
  DWORD written = 0;
  if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, &at_end)) {
    return 0;
  }
  return written;
}

}  // namespace

std::FILE* open_for_reading(const char* path, OpenStatus* status) {
  std::FILE* file = _fsopen(path, "r", _SH_DENYNO);
  if (file != nullptr) {
    *status = OpenStatus::kOpened;
  } else {
    *status = errno == ENOENT ? OpenStatus::kMissing : OpenStatus::kUnreadable;
  }
  return file;
}

long long file_size(std::FILE* file) {
  const int fd = _fileno(file);
  return fd < 0 ? -1 : _filelengthi64(fd);
}

bool create_new_file(const char* path, std::string_view contents) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::string text = with_crlf(contents);
  const bool written = write_at_end(file, text) == text.size();
  const bool closed = CloseHandle(file) != 0;
  if (written && closed) return true;
  DeleteFileA(path);
  return false;
}

AppendFile::AppendFile(const char* path)
    : handle_(reinterpret_cast<long long>(CreateFileA(path, GENERIC_WRITE, kShareAll, nullptr,
                                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                      nullptr))) {}

AppendFile::~AppendFile() {
  if (is_open()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool AppendFile::is_open() const {
  return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE;
}

bool AppendFile::append(std::string_view bytes) {
  if (!is_open()) return false;
  HANDLE file = reinterpret_cast<HANDLE>(handle_);
  const std::string text = with_crlf(bytes);
  const DWORD written = write_at_end(file, text);
  if (written == text.size()) return true;
  if (written > 0) {
    // Cut off the part of a record that did land, so the list stays whole.
    LARGE_INTEGER size;
    if (GetFileSizeEx(file, &size)) {
      FILE_END_OF_FILE_INFO end = {};
      end.EndOfFile.QuadPart = size.QuadPart - written;
      SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
    }
  }
  return false;
}
