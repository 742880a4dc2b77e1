// `quillbee stats`: the figures as a short text with a bar chart, or as one
// JSON object for other programs.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"
#include "review/deck_loading.h"
#include "review/options.h"
#include "review/review.h"
#include "review/stats_figures.h"
#include "text/printable.h"
#include "word_store/word_table.h"

namespace {

// The widest bar in characters; no day's bar goes past it.
constexpr int kBarWidth = 40;

// Pads with spaces on the left but never cuts digits off, so padded(7, 5) is "    7" and 123456
// stays six characters.
std::string padded(int number, std::size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void show_text(const StatsFigures& figures, Direction direction) {
  say(direction == Direction::kChineseToEnglish ? "统计（看中文写英文）" : "统计（看英文想中文）");
  line_end();
  say("单词");
  say_number(figures.words);
  say("个，新词");
  say_number(figures.fresh);
  say("个，现在到期");
  say_number(figures.due_now);
  say("个");
  line_end();

  say("未来7天到期：");
  line_end();
  int most = 0;
  for (const int count : figures.due_next_7_days) most = std::max(most, count);
  for (std::size_t day = 0; day < figures.due_next_7_days.size(); ++day) {
    const int count = figures.due_next_7_days[day];
    // Bars are drawn to scale only when the longest would not fit.
    const int bar = most <= kBarWidth ? count : (count * kBarWidth + most - 1) / most;
    say("  第");
    say_number(static_cast<int>(day + 1));
    say("天 ");
    say(padded(count, 5));
    // A day with no words due gets neither a space nor a bar.
    if (bar > 0) {
      say(" ");
      say(std::string(static_cast<std::size_t>(bar), '#'));
    }
    line_end();
  }

  if (figures.retention_30d) {
    char percent[32];
    // The share becomes a percentage with one decimal, so 0.9 shows as "90.0%".
    std::snprintf(percent, sizeof percent, "%.1f%%", *figures.retention_30d * 100);
    say("近30天复习");
    say(std::to_string(figures.reviews_30d));
    say("次，记住率");
    say(percent);
  } else {
    say("近30天没有复习");
  }
  line_end();

  if (figures.hardest.empty()) {
    say("最常忘的单词：暂无");
    line_end();
  } else {
    say("最常忘的单词：");
    line_end();
    for (const HardWord& word : figures.hardest) {
      say("  ");
      // The texts come from wlist by slot, not from the UTF-8 copies in figures.
      say(printable(wlist[word.slot].english));
      say(" ");
      say(printable(wlist[word.slot].chinese));
      say("  忘了");
      say_number(word.again);
      say("次");
      line_end();
    }
  }

  if (figures.confused.empty()) {
    say("最常混淆的单词：暂无");
    line_end();
    return;
  }
  say("最常混淆的单词：");
  line_end();
  for (const ConfusedWords& pair : figures.confused) {
    say("  ");
    say(printable(wlist[pair.asked_slot].english));
    say(" ");
    say(printable(wlist[pair.asked_slot].chinese));
    say("  写成了 ");
    say(printable(wlist[pair.typed_slot].english));
    say(" ");
    say(printable(wlist[pair.typed_slot].chinese));
    say("  ");
    say_number(pair.count);
    say("次");
    line_end();
  }
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string json_number(double value) {
  char digits[32];
  // Without a format, to_chars writes the shortest form that reads back as the same double, such
  // as "0.9".
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

// The object has the same opening keys as stats_json but ends after "confused", and its strings
// are escaped without phrase_shown.
void show_json(const StatsFigures& figures) {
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
    out += "{\"english\":" + json_string(word.english);
    out += ",\"chinese\":" + json_string(word.chinese);
    out += ",\"again\":" + std::to_string(word.again) + "}";
  }
  out += "],\"confused\":[";
  for (std::size_t i = 0; i < figures.confused.size(); ++i) {
    const ConfusedWords& pair = figures.confused[i];
    if (i > 0) out += ',';
    out += "{\"asked\":" + json_string(pair.asked);
    out += ",\"typed\":" + json_string(pair.typed);
    out += ",\"count\":" + std::to_string(pair.count) + "}";
  }
  out += "]}\n";
  print_out_utf8(out);
}

}  // namespace

// It returns 2 for bad options, a loader's status when settings or the deck cannot be loaded, and
// otherwise 0 or 1 depending on whether the output was finished.
int stats_command(const std::vector<std::string>& args) {
  StatsOptions options;
  if (!parse_stats_options(args, options)) return 2;
  const std::optional<Seconds> now = current_time();
  if (!now) return bad_now_error();
  // The desired retention review keeps, so the due dates are the ones
  // review will use, unless another is asked for this once.
  ReviewSettings kept;
  if (const int status = load_settings(kept)) return status;
  // The option given this time comes first, then word.settings, then the default of 0.9.
  const double retention = options.retention.value_or(kept.retention.value_or(kDefaultRetention));
  std::unique_ptr<Deck> deck;
  ReplaySummary replay;
  // The deck is replayed with that retention, so the due counts below match it.
  if (const int status = load_deck(options.direction, retention, *now, deck, replay)) {
    return status;
  }
  const StatsFigures figures = compute_stats(*deck, replay, *now);
  if (options.json) {
    show_json(figures);
  } else {
    show_text(figures, options.direction);
  }
  // This runs after both the text and JSON paths, so a failed write ends in 1 for either.
  return finish_output() ? 0 : 1;
}
