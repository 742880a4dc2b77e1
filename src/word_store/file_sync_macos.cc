// On macOS fsync leaves data in the drive's cache; F_FULLFSYNC flushes that too.
#include <fcntl.h>
#include <unistd.h>

#include "word_store/file_sync.h"

bool sync_to_disk(int fd) { return ::fcntl(fd, F_FULLFSYNC) != -1 || ::fsync(fd) == 0; }
