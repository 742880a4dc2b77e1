// The stats as one JSON object, for other programs.
#include <string>

#include "review/json_text.h"
#include "review/stats_report.h"
#include "text/phrase_text.h"

// The keys come in a fixed order, and "new" carries the fresh count. English text goes through
// phrase_shown before escaping, but Chinese does not.
std::string stats_json(const StatsFigures& figures) {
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
  // It is null when no first answers fell in the last 30 days.
  out += figures.retention_30d ? json_number(*figures.retention_30d) : "null";
  out += ",\"hardest\":[";
  for (std::size_t i = 0; i < figures.hardest.size(); ++i) {
    const HardWord& word = figures.hardest[i];
    if (i > 0) out += ',';
    out += "{\"english\":" + json_string(phrase_shown(word.english));
    out += ",\"chinese\":" + json_string(word.chinese);
    out += ",\"again\":" + std::to_string(word.again) + "}";
  }
  out += "],\"confused\":[";
  for (std::size_t i = 0; i < figures.confused.size(); ++i) {
    const ConfusedWords& pair = figures.confused[i];
    if (i > 0) out += ',';
    out += "{\"asked\":" + json_string(phrase_shown(pair.asked));
    out += ",\"typed\":" + json_string(phrase_shown(pair.typed));
    out += ",\"count\":" + std::to_string(pair.count) + "}";
  }
  out += "],\"known\":" + std::to_string(figures.known);
  out += ",\"streak\":" + std::to_string(figures.streaks.current);
  out += ",\"longest_streak\":" + std::to_string(figures.streaks.longest);
  out += ",\"answers_per_day\":{";
  for (const auto& [day, count] : figures.answers_per_day) {
    // A comma goes before every entry except the first, which is found by the '{' just written;
    // with no days the result is {}.
    if (out.back() != '{') out += ',';
    out += json_string(day_date(day)) + ":" + std::to_string(count);
  }
  out += "}}\n";
  return out;
}
