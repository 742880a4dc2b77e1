// The platform's file operations behind the word-list file. Text written here
// uses "\n" for a line break; a platform that stores line breaks differently
// translates it.
#pragma once

#include <cstdio>
#include <string_view>

enum class OpenStatus { kOpened, kMissing, kUnreadable };

// Opens for reading. A file that exists but cannot be opened is kUnreadable,
// never kMissing, so it is never offered for re-creation.
std::FILE* open_for_reading(const char* path, OpenStatus* status);

// The stream's whole length in bytes, or -1 when it cannot tell.
long long file_size(std::FILE* file);

// Creates the file only if it does not exist yet, with the given contents.
// On any failure nothing is left behind.
bool create_new_file(const char* path, std::string_view contents);

// A file opened for appending, where each append reaches the operating system
// in one write, so a record is never split by another program appending too.
class AppendFile {
 public:
  explicit AppendFile(const char* path);
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool is_open() const;
  // Returns false when the bytes did not all land; the file is then left as it
  // was before the call.
  bool append(std::string_view bytes);

 private:
  long long handle_;
};
