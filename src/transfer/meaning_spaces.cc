// Folding the spaces and line breaks of a meaning.
#include "transfer/meaning_spaces.h"

#include "text/unicode_classes.h"
#include "text/utf8.h"

namespace {

bool is_ascii_word_character(char32_t code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= '0' && code <= '9');
}

bool separates(char32_t code) {
  static const char32_t kSeparators[] = {U'，', ',', U'；', ';', U'。', '.', U'、',
                                         U'：', ':', U'！', '!', U'？', '?'};
  for (char32_t separator : kSeparators)
    if (code == separator) return true;
  return false;
}

// Decodes the code point that ends out, so the run being settled can be weighed against what was
// last written rather than what the input held.
char32_t last_code_point(std::string_view text) {
  std::size_t at = last_code_point_start(text);
  char32_t code = 0;
  next_code_point(text, at, code);
  return code;
}

}  // namespace

std::string fold_meaning_spaces(std::string_view text) {
  text = trim_spaces(text);
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  char32_t code = 0;
  bool in_run = false;
  bool run_breaks = false;
  // A run of spaces or line breaks is only noted and is settled once the next visible code point
  // arrives, so a run at the end adds nothing.
  while (next_code_point(text, at, code)) {
    if (is_trimmed_space(code) || is_line_break(code)) {
      in_run = true;
      run_breaks = run_breaks || is_line_break(code);
      continue;
    }
    if (in_run) {
      const char32_t before = last_code_point(out);
      if (run_breaks) {
        // In "书\n；本子", before is 书 and code is ；, a separator, so no second ； is written and the
        // output is "书；本子".
        if (!separates(before) && !separates(code)) out += u8"；";
      } else if (is_ascii_word_character(before) && is_ascii_word_character(code)) {
        // In "make  up" both sides are ASCII letters, so one U+3000 is written; in "CPU 中央" the
        // right side is not, so the run vanishes.
        out += u8"\u3000";
      }
      in_run = run_breaks = false;
    }
    append_utf8(out, code);
  }
  return out;
}
