// The stats as one JSON object, for other programs.
#include <charconv>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "review/stats_report.h"
#include "word_store/phrase_spaces.h"

namespace {

// Every control character escaped, the C1 controls (U+0080 to U+009F, which
// a terminal takes as commands) too.
std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const unsigned char byte = static_cast<unsigned char>(c);
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    const bool c1 = byte == 0xc2 && next >= 0x80 && next <= 0x9f;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f || c1) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c1 ? next : byte);
      out += escaped;
      at += c1 ? 1 : 0;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string json_number(double value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace

void show_stats_json(const StatsFigures& figures) {
  std::string out = "{\"words\":" + std::to_string(figures.words);
  out += ",\"new\":" + std::to_string(figures.fresh);
  out += ",\"due_now\":" + std::to_string(figures.due_now);
  out += ",\"due_next_7_days\":[";
  for (std::size_t day = 0; day < figures.due_next_7_days.size(); ++day) {
    if (day > 0) out += ',';
    out += std::to_string(figures.due_next_7_days[day]);
  }
  out += "],\"reviews_30d\":" + std::to_string(figures.reviews_30d);
  out += ",\"retention_30d\":";
  out += figures.retention_30d ? json_number(*figures.retention_30d) : "null";
  out += ",\"hardest\":[";
  for (std::size_t i = 0; i < figures.hardest.size(); ++i) {
    const HardWord& word = figures.hardest[i];
    if (i > 0) out += ',';
    out += "{\"english\":" + json_string(phrase_as_typed(word.english));
    out += ",\"chinese\":" + json_string(word.chinese);
    out += ",\"again\":" + std::to_string(word.again) + "}";
  }
  out += "],\"confused\":[";
  for (std::size_t i = 0; i < figures.confused.size(); ++i) {
    const ConfusedWords& pair = figures.confused[i];
    if (i > 0) out += ',';
    out += "{\"asked\":" + json_string(phrase_as_typed(pair.asked));
    out += ",\"typed\":" + json_string(phrase_as_typed(pair.typed));
    out += ",\"count\":" + std::to_string(pair.count) + "}";
  }
  out += "]}\n";
  // UTF-8 whatever the program's own encoding: a Windows console shows its
  // characters, a file or pipe gets the bytes.
  print_out_utf8(out);
}
