// Fuzzes the word-list reader with arbitrary file contents.
#include <cstdint>
#include <memory>
#include <string>

#include "word_store/memory_disk.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<ReadFile> in =
      MemoryDisk::file_of(std::string(reinterpret_cast<const char*>(data), size));
  clear_table();
  {
    // Half the file, as if another program appended the rest after it was opened.
    WordListReader reader(*in, static_cast<long long>(size / 2 + size % 2));
    std::string version;
    if (reader.read_version(version).ok() && version == kListFormatVersion) {
      const LoadOutcome outcome = reader.load_records(store_entry);
      if (k > kTableCapacity || outcome.not_loaded < 0) __builtin_trap();
      if (outcome.not_loaded > 0 && k != kTableCapacity) __builtin_trap();
    }
  }
  return 0;
}
