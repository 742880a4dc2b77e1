// The platform's file operations behind the word-list file. Text written here
// uses "\n" for a line break; a platform that stores line breaks differently
// translates it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "word_store/file_status.h"

// Opens for reading, never blocking: only a regular file opens. A path that
// exists but cannot be opened, or is no regular file (a FIFO, a device, a
// folder), is kUnreadable, never kMissing, so it is never offered for
// re-creation. *size is the file's length when it was opened.
std::FILE* open_for_reading(const char* path, FileStatus* status, long long* size);

// Moves a stream to a 64-bit offset from its start, so files past 2 GiB are
// read on every system; false when it cannot.
bool seek_stream(std::FILE* stream, long long offset);

// Creates the file only if it does not exist yet, with the given contents,
// synced to the disk. On any failure nothing is left behind.
bool create_new_file(const char* path, std::string_view contents);

// How replace_file writes a "\n": as the platform stores a line break, or as
// it is, for bytes that are a file's own already (a list being rewritten).
enum class LineBreaks { kPlatform, kAsGiven };

// Whether replace_file replaces what a link at path names (a file the
// learner linked), or the link itself (a file only the program makes, which
// no link may send over another).
enum class Links { kFollowed, kReplaced };

// Puts a file with the given contents at path, synced to the disk, in place
// of whatever was there: readers find the old file or the new one, never a
// part. False on failure, with the system's error code in *error.
bool replace_file(const char* path, std::string_view contents, int* error,
                  LineBreaks breaks = LineBreaks::kPlatform, Links links = Links::kFollowed);

// Why an operation failed, from the system's error code, for a message
// ("没有权限", "磁盘已满"...).
std::string describe_file_error(int error);

// The platform's own handle on an open file.
struct NativeFile;

// Whether locking a file that is not there makes it.
enum class IfMissing { kFail, kCreate };
// Whether a locked file is opened to be written, or only to be read (the
// lock needs no write access, so a read-only file can be locked too).
enum class Access { kReadWrite, kReadOnly };

// A file held under an exclusive advisory lock, which every copy of the
// program takes before it changes the file, so their writes never interleave.
class LockedFile {
 public:
  // Whether new copies are renamed over the file (replace_with). Its own lock
  // then goes away with each old copy, so the lock is taken on its folder
  // first: otherwise a copy that waited could find the file replaced again
  // and again, for as long as another copy keeps writing.
  enum class Renamed { kNever, kOver };

  LockedFile();
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  // Opens path for reading and appending (or for reading only) and takes its
  // lock, making sure the locked file is still the one at path: another
  // program may have replaced or deleted it meanwhile. kOk, kMissing or
  // kFailed (with the system's error code).
  FileStatus open(const char* path, IfMissing if_missing, Access access = Access::kReadWrite,
                  Renamed renamed = Renamed::kNever);

  // The length in bytes, -1 when it cannot tell.
  long long size();
  // Reads up to count bytes at offset: the number read, 0 at the end, -1 on an error.
  long long read_at(long long offset, char* buffer, std::size_t count);
  // Writes bytes at the end in one piece and syncs them to the disk. On any
  // failure the file is cut back to where it ended, so none of them stay.
  bool append_synced(std::string_view bytes);
  // The steps of it, for a batch written in a few pieces and synced once:
  // writes bytes at the end in one piece, not synced (false on a short write,
  // which may leave part of them); syncs what was written to the disk; cuts
  // the file back to size bytes and syncs that. Every copy of the program
  // writes only under the lock, so an end taken under it is still this
  // writer's to cut back to.
  bool append(std::string_view bytes);
  bool sync();
  void cut_to(long long size);
  // Puts at path, in place of the locked file, a new file holding the locked
  // one's first keep bytes and then added, synced, so that whatever stops the
  // program readers find the file as it was or with all of added. A path that
  // is a link keeps it: the file it points to is replaced. Where no new file
  // can be made beside it (a folder that takes none) the bytes are appended in
  // place as append_synced does, which a crash can leave in part. kMoved, with
  // nothing changed, when another file was put at path meanwhile.
  enum class Replaced { kDone, kMoved, kFailed };
  Replaced replace_with(const char* path, long long keep, std::string_view added);
  // Whether the locked file is still the one at path.
  bool still_at(const char* path);
  // The system's error code of the last failure, for describe_file_error.
  int error() const { return error_; }

 private:
  // POSIX: the steps of open after the folder's lock, given as -1 when not taken.
  FileStatus::Kind open_file(const char* path, IfMissing if_missing, Access access, int folder);

  std::unique_ptr<NativeFile> file_;
  int error_ = 0;
};
