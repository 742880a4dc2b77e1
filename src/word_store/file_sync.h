// Syncing a file's data to the disk, the strongest way the system offers.
#pragma once

bool sync_to_disk(int fd);
