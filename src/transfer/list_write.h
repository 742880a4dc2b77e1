// Whether a command that changes word.list writes it, or only tells what it
// would write (--dry-run): import, remove, edit and dedupe alike.
#pragma once

enum class ListWrite { kWrite, kDryRun };
