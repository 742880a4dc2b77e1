// Fuzzes the word-list reader with arbitrary file contents.
#include <cstdint>
#include <cstdio>
#include <string>

#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string contents(reinterpret_cast<const char*>(data), size);
  contents.push_back('\0');  // fmemopen wants a buffer even for empty input
  std::FILE* in = fmemopen(contents.data(), size, "r");
  if (in == nullptr) return 0;
  clear_table();
  {
    // Half the file, as if another program appended the rest after it was opened.
    WordListReader reader(in, static_cast<long long>(size / 2 + size % 2));
    std::string version;
    if (reader.read_version(version) == ReadStatus::kOk && version == kListFormatVersion) {
      const LoadOutcome outcome = reader.load_records();
      if (k > kTableCapacity || outcome.not_loaded < 0) __builtin_trap();
      if (outcome.not_loaded > 0 && k != kTableCapacity) __builtin_trap();
    }
  }
  std::fclose(in);
  return 0;
}
