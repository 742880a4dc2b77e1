// The platform's file operations behind the word-list file. Text written here
// uses "\n" for a line break; a platform that stores line breaks differently
// translates it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

enum class OpenStatus { kOpened, kMissing, kUnreadable };

// Opens for reading, never blocking: only a regular file opens. A path that
// exists but cannot be opened, or is no regular file (a FIFO, a device, a
// folder), is kUnreadable, never kMissing, so it is never offered for
// re-creation. *size is the file's length when it was opened.
std::FILE* open_for_reading(const char* path, OpenStatus* status, long long* size);

// Moves a stream to a 64-bit offset from its start, so files past 2 GiB are
// read on every system; false when it cannot.
bool seek_stream(std::FILE* stream, long long offset);

// Creates the file only if it does not exist yet, with the given contents,
// synced to the disk. On any failure nothing is left behind.
bool create_new_file(const char* path, std::string_view contents);

// How replace_file writes a "\n": as the platform stores a line break, or as
// it is, for bytes that are a file's own already (a list being rewritten).
enum class LineBreaks { kPlatform, kAsGiven };

// Puts a file with the given contents at path, synced to the disk, in place
// of whatever was there: readers find the old file or the new one, never a
// part. False on failure, with the system's error code in *error.
bool replace_file(const char* path, std::string_view contents, int* error,
                  LineBreaks breaks = LineBreaks::kPlatform);

// Why an operation failed, from the system's error code, for a message
// ("没有权限", "磁盘已满"...).
std::string describe_file_error(int error);

// The platform's own handle on an open file.
struct NativeFile;

// A file held under an exclusive advisory lock, which every copy of the
// program takes before it changes the file, so their writes never interleave.
class LockedFile {
 public:
  enum class Status { kLocked, kMissing, kFailed };

  LockedFile();
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  // Opens path for reading and appending (creating it when create is set;
  // for reading only when writable is not) and takes its lock, making sure
  // the locked file is still the one at path: another program may have
  // replaced or deleted it meanwhile.
  Status open(const char* path, bool create, bool writable = true);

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
  // Whether the locked file is still the one at path.
  bool still_at(const char* path);
  // The system's error code of the last failure, for describe_file_error.
  int error() const { return error_; }

 private:
  std::unique_ptr<NativeFile> file_;
  int error_ = 0;
};
