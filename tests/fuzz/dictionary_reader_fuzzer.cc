// Fuzzes the dictionary reader: arbitrary bytes after a header that gives
// their size, then a word to find. Whatever the file holds, finding a word and
// a pass over every entry end without a crash, and an entry found is one the
// pass also sees.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "dictionary/dictionary.h"
#include "word_store/memory_disk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string body = input.substr(0, split);
  const std::string word = split == std::string::npos ? "a" : input.substr(split + 1);
  char header[64];
  std::snprintf(header, sizeof header, "quillbee-dictionary 1 0000001 %010zu\n", body.size() + 41);
  MemoryDisk disk;
  disk.files["d.txt"] = header + body;
  FileStatus status;
  std::unique_ptr<Dictionary> dictionary = Dictionary::open(disk, "d.txt", &status);
  if (!dictionary) return 0;
  std::set<std::string> words;
  const bool whole =
      dictionary->each_entry([&words](const DictionaryLine& entry) { words.emplace(entry.word); });
  DictionaryFind found;
  if (dictionary->find(word, found) && whole) {
    for (const DictionaryEntry& entry : found.entries) {
      if (words.count(entry.word) == 0) __builtin_trap();
    }
  }
  return 0;
}
