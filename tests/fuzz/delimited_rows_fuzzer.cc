// Fuzzes the CSV and TSV row reader with arbitrary file contents: every row
// stays within its limits, rows come in file order, and reading ends.
#include <cstdint>
#include <memory>
#include <string>

#include "transfer/file_bytes.h"
#include "transfer/import_rows.h"
#include "word_store/memory_disk.h"

namespace {

void read_rows(const std::string& contents, char delimiter) {
  const std::unique_ptr<ReadFile> in = MemoryDisk::file_of(contents);
  const long long size = static_cast<long long>(contents.size());
  FileBytes bytes(*in, 0, size);
  Row row;
  long long last_line = 0;
  long long rows = 0;
  while (read_delimited_row(bytes, delimiter, row)) {
    size_t kept = 0;
    for (const std::string& field : row.fields) kept += field.size();
    if (row.fields.empty() || row.fields.size() > kMaxFields) __builtin_trap();
    if (kept > kMaxRowBytes) __builtin_trap();
    // A row starts on a later line than the one before, and within the file.
    if (row.line <= last_line || row.line > bytes.line()) __builtin_trap();
    last_line = row.line;
    // Every row takes at least one byte, so reading always ends.
    if (++rows > size) __builtin_trap();
  }
  // A file in memory can always be read again.
  if (bytes.failed()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string contents(reinterpret_cast<const char*>(data), size);
  read_rows(contents, ',');
  read_rows(contents, '\t');
  return 0;
}
