// The files the program reads and writes, behind one interface: the real disk
// (disk.cc, over the platform's file_access_posix.cc or file_access_win32.cc)
// and, for tests, a disk in memory (memory_disk.h).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "word_store/file_access.h"

// A file open for reading.
class ReadFile {
 public:
  virtual ~ReadFile() = default;
  // Reads up to count bytes: the number read, 0 at the end, -1 when the file
  // cannot be read.
  virtual long long read(char* buffer, std::size_t count) = 0;
  // Goes to offset bytes from the start; false when it cannot.
  virtual bool seek(long long offset) = 0;
};

// A file held under the lock every copy of the program takes before it
// changes a file (see LockedFile).
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  virtual long long size() = 0;
  virtual long long read_at(long long offset, char* buffer, std::size_t count) = 0;
  virtual bool append_synced(std::string_view bytes) = 0;
  // As LockedFile::replace_with.
  virtual LockedFile::Replaced replace_with(const char* path, long long keep,
                                            std::string_view added) = 0;
  virtual bool still_at(const char* path) = 0;
  // The system's error code of the last failure, for describe_file_error.
  virtual int error() = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;
  // As open_for_reading in file_access.h; null unless *status is kOk.
  virtual std::unique_ptr<ReadFile> open_for_reading(const char* path, FileStatus* status,
                                                     long long* size) = 0;
  // As create_new_file in file_access.h.
  virtual bool create_new_file(const char* path, std::string_view contents) = 0;
  // As LockedFile::open; null unless *status is kOk.
  virtual std::unique_ptr<AppendFile> lock(
      const char* path, IfMissing if_missing, Access access, FileStatus* status,
      LockedFile::Renamed renamed = LockedFile::Renamed::kNever) = 0;
  // As replace_file in file_access.h.
  virtual bool replace_file(const char* path, std::string_view contents, int* error,
                            LineBreaks breaks = LineBreaks::kPlatform,
                            Links links = Links::kFollowed) = 0;
};

// The disk the program runs on.
Disk& real_disk();

// Reads the file at path into *text, a piece at a time, to its end or until
// text holds max_bytes or more: kOk then, as open_for_reading when it does
// not open, kUnreadable when a read fails (what came before it is in *text).
FileStatus read_file_text(Disk& disk, const char* path, std::size_t max_bytes, std::string* text);
