// File access on Linux and macOS: open(2), flock(2), write(2) and rename(2),
// so creation is exclusive, opening never blocks, and a locked file is
// changed whole by a synced copy renamed over it.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "text/text_hash.h"
#include "word_store/file_access.h"
#include "word_store/file_sync.h"
#include "word_store/piece_reader.h"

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

int open_folder_of(const char* path) {
  std::string_view name(path);
  const size_t slash = name.rfind('/');
  const std::string folder =
      slash == std::string_view::npos ? "." : std::string(name.substr(0, slash + 1));
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The folder's entry for a new file reaches the disk only with the folder.
void sync_folder_of(const char* path) {
  const int fd = open_folder_of(path);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int lock(int fd) {
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  return locked;
}

// The folder's descriptor, locked; -1 when it cannot be, and the file's own
// lock has to do.
int lock_folder_of(const char* path) {
  const int fd = open_folder_of(path);
  if (fd < 0 || lock(fd) == 0) return fd;
  ::close(fd);
  return -1;
}

// Signals that end the program wait while a replacement is made, so that
// they leave no temporary file behind (SIGKILL and a power cut still may).
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Creates a file of a name nobody can guess beside path, only where nothing
// is and never through a link, so nothing planted under a temporary name is
// written to: -1 when the folder takes none.
int create_beside(const std::string& path, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".new-%016llx",
                  static_cast<unsigned long long>(unpredictable_bits()));
    name = path + suffix;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

struct NativeFile {
  int fd;
  int folder_fd = -1;  // locked too, for a file renamed over
};

std::FILE* open_for_reading(const char* path, FileStatus* status, long long* size) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer forever.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *status = {errno == ENOENT ? FileStatus::Kind::kMissing : FileStatus::Kind::kUnreadable, errno};
    return nullptr;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *status = {FileStatus::Kind::kUnreadable};
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "r");
  if (file == nullptr) {
    ::close(fd);
    *status = {FileStatus::Kind::kUnreadable};
    return nullptr;
  }
  *status = {};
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
  // Closing the descriptors releases the locks.
  if (!file_) return;
  ::close(file_->fd);
  if (file_->folder_fd >= 0) ::close(file_->folder_fd);
}

// Line breaks are the same bytes either way here.
bool replace_file(const char* path, std::string_view contents, int* error, LineBreaks,
                  Links links) {
  // A link the learner made stays a link: what it names is replaced. A link
  // to nothing names no file to replace, and none is made through it.
  std::string target = path;
  struct stat found;
  const bool at_link = ::lstat(path, &found) == 0 && S_ISLNK(found.st_mode);
  if (at_link && links == Links::kFollowed) {
    char* resolved = ::realpath(path, nullptr);
    if (resolved == nullptr) {
      *error = errno;
      return false;
    }
    target = resolved;
    std::free(resolved);
  }
  // A link replaced itself is made a new file, whatever it named.
  const bool replacing =
      !(at_link && links == Links::kReplaced) && ::stat(target.c_str(), &found) == 0;
  // Renaming over a device or a pipe (a link to /dev/null) would put a plain
  // file in its place, for every program on the machine.
  if (replacing && !S_ISREG(found.st_mode)) {
    *error = EINVAL;
    return false;
  }
  std::string temporary;
  // A file made anew is made as any other (the umask applies).
  const int fd = create_beside(target, 0666, temporary);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  // The file keeps the permissions its owner gave it.
  if (replacing) (void)::fchmod(fd, found.st_mode & 07777);
  bool done = write_all(fd, contents) && sync_to_disk(fd);
  if (!done) *error = errno;
  if (::close(fd) != 0 && done) {
    *error = errno;
    done = false;
  }
  if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
    *error = errno;
    done = false;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  sync_folder_of(target.c_str());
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

FileStatus LockedFile::open(const char* path, IfMissing if_missing, Access access,
                            Renamed renamed) {
  const int folder = renamed == Renamed::kOver ? lock_folder_of(path) : -1;
  const FileStatus::Kind kind = open_file(path, if_missing, access, folder);
  if (kind == FileStatus::Kind::kOk) return {};
  if (folder >= 0) ::close(folder);
  return {kind, error_};
}

FileStatus::Kind LockedFile::open_file(const char* path, IfMissing if_missing, Access access,
                                       int folder) {
  const bool create = if_missing == IfMissing::kCreate;
  // Another program may rename a new file over the path, or delete it, between
  // our open and our lock; then the lock is on a file nobody reads any more,
  // so try again on what is there now.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // flock needs no write access: a read-only file can be locked too.
    const int flags = (access == Access::kReadWrite ? O_RDWR | O_APPEND : O_RDONLY) | O_NOCTTY |
                      O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path, flags, 0666);
    if (fd < 0 && errno == ENOENT && create) {
      // Made only where nothing is: O_EXCL follows no link, so nothing is
      // made through a link to nowhere. Made meanwhile by another copy, it
      // is opened as it is.
      fd = ::open(path, flags | O_CREAT | O_EXCL, 0666);
      if (fd < 0 && errno == EEXIST) {
        error_ = ENOENT;
        continue;
      }
    }
    if (fd < 0) {
      error_ = errno;
      return errno == ENOENT ? FileStatus::Kind::kMissing : FileStatus::Kind::kFailed;
    }
    struct stat opened;
    const bool known = ::fstat(fd, &opened) == 0;
    if (!known || !S_ISREG(opened.st_mode)) {
      error_ = !known ? errno : S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
      ::close(fd);
      return FileStatus::Kind::kFailed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (lock(fd) != 0) {
      error_ = errno;
      ::close(fd);
      return FileStatus::Kind::kFailed;
    }
    file_ = std::make_unique<NativeFile>(NativeFile{fd, folder});
    if (still_at(path)) return FileStatus::Kind::kOk;
    const bool gone = errno == ENOENT;
    ::close(fd);
    file_.reset();
    if (gone && !create) return FileStatus::Kind::kMissing;
  }
  return FileStatus::Kind::kFailed;
}

LockedFile::Replaced LockedFile::replace_with(const char* path, long long keep,
                                              std::string_view added) {
  struct stat held;
  if (!file_ || ::fstat(file_->fd, &held) != 0) return Replaced::kFailed;
  // The learner's link stays a link: what it points to is replaced.
  const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path, nullptr), ::free);
  const std::string target = resolved ? resolved.get() : path;
  const EndingSignalsHeld held_signals;
  std::string temporary;
  // Only the owner reads the copy until it takes the list's own mode.
  const int fd = create_beside(target, 0600, temporary);
  if (fd < 0) return append_synced(added) ? Replaced::kDone : Replaced::kFailed;
  long long copied = 0;
  bool written = true;
  PieceReader reader(
      [this, &copied](char* buffer, std::size_t count) { return read_at(copied, buffer, count); },
      keep);
  const FileStatus read = read_pieces(reader, [&](std::string_view piece) {
    copied += static_cast<long long>(piece.size());
    written = write_all(fd, piece);
    return written;
  });
  bool done = read.ok() && written && copied == keep;
  // Whoever could read or write the list still can; the owner stays only
  // where the system lets us keep it.
  if (done && ::geteuid() == 0) (void)::fchown(fd, held.st_uid, held.st_gid);
  done =
      done && write_all(fd, added) && ::fchmod(fd, held.st_mode & 07777) == 0 && sync_to_disk(fd);
  if (!done) error_ = errno;
  if (::close(fd) != 0 && done) {
    error_ = errno;
    done = false;
  }
  const bool moved = done && !still_at(path);
  if (done && !moved && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error_ = errno;
    done = false;
  }
  if (!done || moved) {
    ::unlink(temporary.c_str());
    return moved ? Replaced::kMoved : Replaced::kFailed;
  }
  sync_folder_of(target.c_str());
  return Replaced::kDone;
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
