// The running executable's folder on Linux, from /proc.
#include <unistd.h>

#include <string>

#include "dictionary/executable_folder.h"

std::string executable_folder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // A result that fills the whole buffer may be cut short, so it is refused like a failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return "";
  path.resize(static_cast<std::size_t>(length));
  // The folder keeps its final '/'; with no '/' at all, rfind's npos plus one is 0 and the result
  // is empty.
  return path.substr(0, path.rfind('/') + 1);
}
