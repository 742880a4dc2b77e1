// Windows only: one line as the console hands it over in UTF-16, turned into
// the GBK bytes the program reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TypedLine {
  // The line with its break as a single '\n'; nullopt when the line holds a
  // character GBK cannot, and none of it is taken.
  std::optional<std::string> bytes;
  // Ctrl+Z was typed: input ends after what came before it.
  bool ends_input;
};

TypedLine take_typed_line(std::wstring_view line);

// The line the learner sees when a typed line is refused.
extern const char kRefusedLineNotice[];
