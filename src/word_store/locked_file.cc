// What a locked file does the same way on every system, built on its
// platform's steps.
#include "word_store/file_access.h"

bool LockedFile::append_synced(std::string_view bytes) {
  const long long before = size();
  if (before < 0) return false;
  if (append(bytes) && sync()) return true;
  // A short write (disk full, file size limit) or a failed sync: none of the
  // bytes stay.
  cut_to(before);
  return false;
}
