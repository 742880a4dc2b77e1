// The real disk: the platform's file operations behind the Disk interface.
#include "word_store/disk.h"

#include <cstdio>

#include "word_store/piece_reader.h"

namespace {

// Owns the stream it is given and closes it when destroyed, so that stream must not be closed
// elsewhere.
class StdioFile : public ReadFile {
 public:
  explicit StdioFile(std::FILE* file) : file_(file) {}
  ~StdioFile() override { std::fclose(file_); }

  long long read(char* buffer, std::size_t count) override {
    const std::size_t got = std::fread(buffer, 1, count, file_);
    // A short count can mean the end or an error; only a read that got nothing with the error flag
    // set reports -1, so bytes read before an error come back first and the failure shows on the
    // next call.
    if (got == 0 && std::ferror(file_)) return -1;
    return static_cast<long long>(got);
  }

  // 64-bit offsets on every system: files past 2 GiB go back too.
  bool seek(long long offset) override { return seek_stream(file_, offset); }

 private:
  std::FILE* file_;
};

// Forwards each call to the LockedFile it holds; only open's result tells whether the other calls
// may be used.
class LockedAppendFile : public AppendFile {
 public:
  FileStatus open(const char* path, IfMissing if_missing, Access access,
                  LockedFile::Renamed renamed) {
    return file_.open(path, if_missing, access, renamed);
  }
  long long size() override { return file_.size(); }
  long long read_at(long long offset, char* buffer, std::size_t count) override {
    return file_.read_at(offset, buffer, count);
  }
  bool append_synced(std::string_view bytes) override { return file_.append_synced(bytes); }
  LockedFile::Replaced replace_with(const char* path, long long keep,
                                    std::string_view added) override {
    return file_.replace_with(path, keep, added);
  }
  bool still_at(const char* path) override { return file_.still_at(path); }
  int error() override { return file_.error(); }

 private:
  LockedFile file_;
};

class RealDisk : public Disk {
 public:
  std::unique_ptr<ReadFile> open_for_reading(const char* path, FileStatus* status,
                                             long long* size) override {
    std::FILE* file = ::open_for_reading(path, status, size);
    if (file == nullptr) return nullptr;
    return std::make_unique<StdioFile>(file);
  }

  bool create_new_file(const char* path, std::string_view contents) override {
    return ::create_new_file(path, contents);
  }

  std::unique_ptr<AppendFile> lock(const char* path, IfMissing if_missing, Access access,
                                   FileStatus* status, LockedFile::Renamed renamed) override {
    // The object exists before open so that a failed open is released with it; *status is written
    // in both outcomes.
    auto file = std::make_unique<LockedAppendFile>();
    *status = file->open(path, if_missing, access, renamed);
    if (!status->ok()) return nullptr;
    return file;
  }

  bool replace_file(const char* path, std::string_view contents, int* error, LineBreaks breaks,
                    Links links) override {
    return ::replace_file(path, contents, error, breaks, links);
  }
};

}  // namespace

Disk& real_disk() {
  // Built on the first call and shared by every caller after it.
  static RealDisk disk;
  return disk;
}

FileStatus read_file_text(Disk& disk, const char* path, std::size_t max_bytes, std::string* text) {
  FileStatus status;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(path, &status, &size);
  // Nothing is read or appended when the file does not open; the status from open_for_reading is
  // returned as it is.
  if (!file) return status;
  PieceReader reader(*file, -1);
  // The size check follows the append, so text can pass max_bytes by up to one piece; anything
  // already in *text stays in front.
  return read_pieces(reader, [&](std::string_view piece) {
    text->append(piece);
    return text->size() < max_bytes;
  });
}
