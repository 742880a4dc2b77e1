// On Linux fdatasync reaches the disk; the file's times need not.
#include <errno.h>
#include <unistd.h>

#include "word_store/file_sync.h"

bool sync_to_disk(int fd) {
  int result;
  do {
    result = ::fdatasync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}
