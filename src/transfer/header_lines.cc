// Header lines as flashcard programs write them ("#separator:tab",
// "#html:true", "#columns:Front\tBack", "#tags column:3").
#include "transfer/header_lines.h"

#include "text/ascii_case.h"
#include "text/tokenizer.h"

// Splits at the first colon only. The key is trimmed; the value is kept raw for columns and
// trimmed only where it is compared or parsed.
void read_header_line(std::string_view line, HeaderLines& headers) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view key = trimmed(line.substr(0, colon));
  const std::string_view value = line.substr(colon + 1);
  if (equals_ignoring_case(key, "separator")) {
    const std::pair<std::string_view, char> names[] = {
        {"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"pipe", '|'}};
    // An unknown separator name leaves delimiter and separator_set as they were.
    for (const auto& [name, delimiter] : names) {
      if (equals_ignoring_case(trimmed(value), name)) {
        headers.delimiter = delimiter;
        headers.separator_set = true;
      }
    }
  } else if (equals_ignoring_case(key, "columns")) {
    headers.columns = value;
    headers.has_columns = true;
  } else if (equals_ignoring_case(key, "html")) {
    // Any value but true, ignoring case and spaces, sets html back to false.
    headers.html = equals_ignoring_case(trimmed(value), "true");
  } else {
    for (const char* name : {"tags column", "deck column", "notetype column", "guid column"}) {
      if (!equals_ignoring_case(key, name)) continue;
      const std::string_view number = trimmed(value);
      unsigned column = 0;
      for (char c : number) {
        // Stops once column passes 32, so a long number cannot overflow: "99999999999" returns at
        // 99. Returning leaves bits from earlier lines set.
        if (c < '0' || c > '9' || column > 32) return;
        column = column * 10 + static_cast<unsigned>(c - '0');
      }
      if (number.empty() || column < 1 || column > 32) return;
      // Column N sets bit N - 1, so "tags column:3" gives 1 << 2.
      headers.left_out |= std::uint32_t{1} << (column - 1);
    }
  }
}
