// Fuzzes the CSV and TSV row reader with arbitrary file contents: every row
// stays within its limits, rows come in file order, and reading ends.
#include <cstdint>
#include <cstdio>
#include <string>

#include "transfer/file_bytes.h"
#include "transfer/import_rows.h"

namespace {

void read_rows(std::string& contents, size_t size, char delimiter) {
  std::FILE* in = fmemopen(contents.data(), size, "r");
  if (in == nullptr) return;
  {
    FileBytes bytes(in, static_cast<long long>(size));
    Row row;
    long long last_line = 0;
    size_t rows = 0;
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
    if (bytes.failed()) __builtin_trap();
  }
  std::fclose(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string contents(reinterpret_cast<const char*>(data), size);
  contents.push_back('\0');  // fmemopen wants a buffer even for empty input
  read_rows(contents, size, ',');
  read_rows(contents, size, '\t');
  return 0;
}
