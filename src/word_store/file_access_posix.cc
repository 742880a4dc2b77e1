// File access on Linux and macOS: plain open(2) and write(2), so that creation
// can be exclusive and each record is one atomic append.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "word_store/file_access.h"

namespace {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::FILE* open_for_reading(const char* path, OpenStatus* status) {
  std::FILE* file = std::fopen(path, "r");
  if (file != nullptr) {
    *status = OpenStatus::kOpened;
  } else {
    *status = errno == ENOENT ? OpenStatus::kMissing : OpenStatus::kUnreadable;
  }
  return file;
}

long long file_size(std::FILE* file) {
  struct stat info;
  const int fd = ::fileno(file);
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

bool create_new_file(const char* path, std::string_view contents) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = write_all(fd, contents);
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  ::unlink(path);
  return false;
}

AppendFile::AppendFile(const char* path) : handle_(::open(path, O_WRONLY | O_APPEND | O_CLOEXEC)) {}

AppendFile::~AppendFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool AppendFile::is_open() const { return handle_ >= 0; }

bool AppendFile::append(std::string_view bytes) {
  if (handle_ < 0) return false;
  const int fd = static_cast<int>(handle_);
  ssize_t written;
  do {
    written = ::write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(bytes.size())) return true;
  if (written > 0) {
    // A short write (disk full, file size limit) left part of a record; cut it
    // off so the list still reads as whole records.
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end >= written) (void)::ftruncate(fd, end - written);
  }
  return false;
}
