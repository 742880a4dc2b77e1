// File access on Linux and macOS: open(2), flock(2) and write(2), so creation
// is exclusive, opening never blocks, and each record is one locked, synced
// append.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "word_store/file_access.h"
#include "word_store/file_sync.h"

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

// The folder's entry for a new file reaches the disk only with the folder.
void sync_folder_of(const char* path) {
  std::string_view name(path);
  const size_t slash = name.rfind('/');
  const std::string folder =
      slash == std::string_view::npos ? "." : std::string(name.substr(0, slash + 1));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

struct NativeFile {
  int fd;
};

std::FILE* open_for_reading(const char* path, OpenStatus* status, long long* size) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer forever.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *status = errno == ENOENT ? OpenStatus::kMissing : OpenStatus::kUnreadable;
    return nullptr;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *status = OpenStatus::kUnreadable;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "r");
  if (file == nullptr) {
    ::close(fd);
    *status = OpenStatus::kUnreadable;
    return nullptr;
  }
  *status = OpenStatus::kOpened;
  *size = info.st_size;
  return file;
}

bool seek_stream(std::FILE* stream, long long offset) {
  return offset >= 0 && ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool create_new_file(const char* path, std::string_view contents) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = write_all(fd, contents) && sync_to_disk(fd);
  const bool closed = ::close(fd) == 0;
  if (written && closed) {
    sync_folder_of(path);
    return true;
  }
  ::unlink(path);
  return false;
}

LockedFile::LockedFile() = default;

LockedFile::~LockedFile() {
  // Closing the descriptor releases the lock.
  if (file_) ::close(file_->fd);
}

// Line breaks are the same bytes either way here.
bool replace_file(const char* path, std::string_view contents, int* error, LineBreaks) {
  // A name of this copy's own beside the file, so the rename stays in one
  // folder and two copies never write one temporary file.
  const std::string temporary = std::string(path) + ".new-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  bool done = write_all(fd, contents) && sync_to_disk(fd);
  if (!done) *error = errno;
  if (::close(fd) != 0 && done) {
    *error = errno;
    done = false;
  }
  if (done && ::rename(temporary.c_str(), path) != 0) {
    *error = errno;
    done = false;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  sync_folder_of(path);
  return true;
}

std::string describe_file_error(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "没有权限";
    case EROFS:
      return "文件系统是只读的";
    case ENOSPC:
      return "磁盘已满";
#ifdef EDQUOT
    case EDQUOT:
      return "超出了磁盘配额";
#endif
    case EFBIG:
      return "文件太大";
    case EISDIR:
      return "这是一个文件夹";
    case EINVAL:
      return "不是普通文件";
    case ENOENT:
      return "文件不存在";
    case EIO:
      return "读写出错";
    default:
      return "系统错误" + std::to_string(error);
  }
}

LockedFile::Status LockedFile::open(const char* path, bool create, bool writable) {
  // Another program may rename a new file over the path, or delete it, between
  // our open and our lock; then the lock is on a file nobody reads any more,
  // so try again on what is there now.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // flock needs no write access: a read-only file can be locked too.
    const int flags = (writable ? O_RDWR | O_APPEND : O_RDONLY) | O_NOCTTY | O_NONBLOCK |
                      O_CLOEXEC | (create ? O_CREAT : 0);
    const int fd = ::open(path, flags, 0666);
    if (fd < 0) {
      error_ = errno;
      return errno == ENOENT ? Status::kMissing : Status::kFailed;
    }
    struct stat opened;
    const bool known = ::fstat(fd, &opened) == 0;
    if (!known || !S_ISREG(opened.st_mode)) {
      error_ = !known ? errno : S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
      ::close(fd);
      return Status::kFailed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int locked;
    do {
      locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      error_ = errno;
      ::close(fd);
      return Status::kFailed;
    }
    file_ = std::make_unique<NativeFile>(NativeFile{fd});
    if (still_at(path)) return Status::kLocked;
    const bool gone = errno == ENOENT;
    ::close(fd);
    file_.reset();
    if (gone && !create) return Status::kMissing;
  }
  return Status::kFailed;
}

bool LockedFile::still_at(const char* path) {
  struct stat held;
  struct stat now;
  return file_ && ::fstat(file_->fd, &held) == 0 && ::stat(path, &now) == 0 &&
         now.st_dev == held.st_dev && now.st_ino == held.st_ino;
}

long long LockedFile::size() {
  struct stat info;
  if (!file_ || ::fstat(file_->fd, &info) != 0) {
    error_ = errno;
    return -1;
  }
  return info.st_size;
}

long long LockedFile::read_at(long long offset, char* buffer, std::size_t count) {
  if (!file_) return -1;
  ssize_t got;
  do {
    got = ::pread(file_->fd, buffer, count, static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  return got;
}

bool LockedFile::append(std::string_view bytes) {
  if (!file_) return false;
  // After a short write the next one tells why (disk full, file size limit).
  if (write_all(file_->fd, bytes)) return true;
  error_ = errno;
  return false;
}

bool LockedFile::sync() {
  if (!file_) return false;
  if (sync_to_disk(file_->fd)) return true;
  error_ = errno;
  return false;
}

void LockedFile::cut_to(long long size) {
  if (!file_ || this->size() <= size) return;
  (void)::ftruncate(file_->fd, static_cast<off_t>(size));
  (void)sync_to_disk(file_->fd);
}
