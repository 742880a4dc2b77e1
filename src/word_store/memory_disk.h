// A disk in memory for tests: files are strings a test puts in and reads
// back, and a file can be made to fail on opening, reading or writing, or the
// Nth call of a kind to fail (faults).
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "word_store/disk.h"
#include "word_store/disk_faults.h"

// Each override checks its failure switches before it touches files, so a refused call leaves the
// map as it was. The conditions short-circuit, so faults is asked about a kind only when the
// checks before it passed.
class MemoryDisk : public Disk {
 public:
  // Path to the file's whole contents; a path present with an empty string is an empty file, not a
  // missing one.
  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;     // exist, but cannot be opened
  std::set<std::string> failing_reads;  // open, then fail on reading
  std::set<std::string> read_only;      // can be read and locked to read, not written
  // Refuses creating, replacing, appending, and locking a path that would have to be made.
  bool writes_fail = false;
  int failure_error = 0;  // the system's error code failures report
  // Only the appending handle's writes look at this; replace_file does not.
  bool syncs_fail = false;
  DiskFaults faults;

  // A file open for reading that holds contents, on no disk at all.
  static std::unique_ptr<ReadFile> file_of(std::string contents);

  std::unique_ptr<ReadFile> open_for_reading(const char* path, FileStatus* status,
                                             long long* size) override {
    const auto file = files.find(path);
    // The unreadable set is checked before presence, so a path in unreadable reports kUnreadable
    // even if files lacks it.
    if (unreadable.count(path) != 0 || faults.failing(DiskCall::kOpenForReading)) {
      *status = {FileStatus::Kind::kUnreadable, failure_error};
      return nullptr;
    }
    if (file == files.end()) {
      *status = {FileStatus::Kind::kMissing};
      return nullptr;
    }
    *status = {};
    *size = static_cast<long long>(file->second.size());
    // The contents are copied, so a later write to files does not change what this reader returns,
    // and *size stays the length read.
    return std::make_unique<Reading>(file->second, failing_reads.count(path) != 0, &faults);
  }

  bool create_new_file(const char* path, std::string_view contents) override {
    // A path already in files is refused rather than overwritten.
    if (writes_fail || files.count(path) != 0 || faults.failing(DiskCall::kCreate)) return false;
    files[path] = std::string(contents);
    return true;
  }

  std::unique_ptr<AppendFile> lock(const char* path, IfMissing if_missing, Access access,
                                   FileStatus* status, LockedFile::Renamed) override {
    // A lock fault is checked before the path is looked at, so it fails even for a missing file.
    if (faults.failing(DiskCall::kLock)) {
      *status = {FileStatus::Kind::kFailed, failure_error};
      return nullptr;
    }
    if (files.count(path) == 0) {
      if (if_missing == IfMissing::kFail) {
        *status = {FileStatus::Kind::kMissing};
        return nullptr;
      }
      if (writes_fail) {
        *status = {FileStatus::Kind::kFailed, failure_error};
        return nullptr;
      }
      // operator[] inserts an empty string, the newly created file.
      files[path];
    }
    // Only read-write access is refused; a read-only lock on the same path succeeds.
    if (access == Access::kReadWrite && read_only.count(path) != 0) {
      *status = {FileStatus::Kind::kFailed, failure_error};
      return nullptr;
    }
    *status = {};
    // The handle keeps a reference to the map's string; std::map references survive inserts of
    // other keys, so its writes show in files.
    return std::make_unique<Appending>(*this, files[path]);
  }

  bool replace_file(const char* path, std::string_view contents, int* error,
                    LineBreaks = LineBreaks::kPlatform, Links = Links::kFollowed) override {
    // The new contents land whole or not at all. LineBreaks and Links are ignored, so the bytes
    // are stored exactly as given.
    if (writes_fail || read_only.count(path) != 0 || faults.failing(DiskCall::kWrite) ||
        faults.failing(DiskCall::kSync) || faults.failing(DiskCall::kRename)) {
      *error = failure_error;
      return false;
    }
    files[path] = std::string(contents);
    return true;
  }

 private:
  class Reading : public ReadFile {
   public:
    // A copy, as a file once opened keeps its length here.
    Reading(std::string contents, bool failing, DiskFaults* faults)
        : contents_(std::move(contents)), failing_(failing), faults_(faults) {}
    long long read(char* buffer, std::size_t count) override {
      if (failing_ || (faults_ && faults_->failing(DiskCall::kRead))) return -1;
      // at_ is clamped to the size because seek allows any offset. With 10 bytes, at_ 8 and count
      // 5, two bytes come back; with at_ 12, none, which reads as the end.
      const std::size_t got = std::min(count, contents_.size() - std::min(at_, contents_.size()));
      if (got > 0) std::memcpy(buffer, contents_.data() + at_, got);
      at_ += got;
      return static_cast<long long>(got);
    }
    // There is no upper bound; reading past the end then returns 0.
    bool seek(long long offset) override {
      if (offset < 0) return false;
      at_ = static_cast<std::size_t>(offset);
      return true;
    }

   private:
    std::string contents_;
    bool failing_;
    // Null for file_of, whose reads never fail.
    DiskFaults* faults_;
    std::size_t at_ = 0;
  };

  class Appending : public AppendFile {
   public:
    Appending(MemoryDisk& disk, std::string& contents) : disk_(disk), contents_(contents) {}
    long long size() override {
      if (disk_.faults.failing(DiskCall::kSize)) return -1;
      return static_cast<long long>(contents_.size());
    }
    long long read_at(long long offset, char* buffer, std::size_t count) override {
      if (disk_.faults.failing(DiskCall::kReadAt)) return -1;
      // An offset past the end, or a negative one (turned huge by the cast), clamps to the size
      // and gives 0 bytes.
      const std::size_t at = std::min(static_cast<std::size_t>(offset), contents_.size());
      const std::size_t got = std::min(count, contents_.size() - at);
      if (got > 0) std::memcpy(buffer, contents_.data() + at, got);
      return static_cast<long long>(got);
    }
    bool append_synced(std::string_view bytes) override {
      // Every check comes before the append, so a failure adds no byte at all.
      if (disk_.writes_fail || disk_.syncs_fail || disk_.faults.failing(DiskCall::kWrite) ||
          disk_.faults.failing(DiskCall::kSync))
        return false;
      contents_.append(bytes);
      return true;
    }
    LockedFile::Replaced replace_with(const char*, long long keep,
                                      std::string_view added) override {
      if (disk_.writes_fail || disk_.syncs_fail || disk_.faults.failing(DiskCall::kWrite) ||
          disk_.faults.failing(DiskCall::kSync))
        return LockedFile::Replaced::kFailed;
      // A copy of the same bytes renamed over the list by another program.
      if (disk_.faults.failing(DiskCall::kMoved)) return LockedFile::Replaced::kMoved;
      if (disk_.faults.failing(DiskCall::kRename)) return LockedFile::Replaced::kFailed;
      // keep is clamped: a keep of 20 on 12 bytes keeps all 12 before added is appended.
      contents_.resize(std::min(static_cast<std::size_t>(keep), contents_.size()));
      contents_.append(added);
      return LockedFile::Replaced::kDone;
    }
    // This disk never reports the file as moved by this check.
    bool still_at(const char*) override { return true; }
    int error() override { return disk_.failure_error; }

   private:
    MemoryDisk& disk_;
    std::string& contents_;
  };
};

inline std::unique_ptr<ReadFile> MemoryDisk::file_of(std::string contents) {
  // With no faults and failing false, reads of this file never fail.
  return std::make_unique<Reading>(std::move(contents), false, nullptr);
}
