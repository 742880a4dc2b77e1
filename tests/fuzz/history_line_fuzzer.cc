// Fuzzes the word.history line parser with arbitrary lines: whatever it
// accepts is written back as the same line, and the two-step reading agrees
// with the one-step one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "review/history_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string copy(reinterpret_cast<const char*>(data), size);
  const std::string_view line(copy);
  const std::optional<HistoryEntry> entry = parse_history_line(line);
  const std::optional<HistoryEntry> fields = parse_history_fields(line);
  if (entry.has_value() != (fields.has_value() && history_words_valid(*fields))) {
    __builtin_trap();
  }
  if (!entry) return 0;
  std::string_view without_cr = line;
  if (!without_cr.empty() && without_cr.back() == '\r') without_cr.remove_suffix(1);
  const std::string written = history_line(*entry);
  if (written != std::string(without_cr) + "\n") __builtin_trap();
  return 0;
}
