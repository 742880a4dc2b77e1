// The stats as a short text for the learner: counts, a bar chart of the
// next 7 days, the last 30 days' retention, the words most often forgotten
// and those most often confused. Words show control characters as '?'.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "review/english_shown.h"
#include "review/stats_report.h"
#include "text/printable.h"

namespace {

constexpr int kBarWidth = 40;

std::string padded(int number, std::size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

void show_stats_text(const TableView& table, const StatsFigures& figures, Direction direction) {
  switch (direction) {
    case Direction::kChineseToEnglish:
      say("统计（看中文写英文）");
      break;
    case Direction::kEnglishToChinese:
      say("统计（看英文想中文）");
      break;
    case Direction::kListen:
      say("统计（听读音写英文）");
      break;
  }
  line_end();
  say("单词");
  say_number(figures.words);
  say("个，新词");
  say_number(figures.fresh);
  say("个，现在到期");
  say_number(figures.due_now);
  say("个");
  if (figures.known > 0) {
    say("，已认识");
    say_number(figures.known);
    say("个");
  }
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
    if (bar > 0) {
      say(" ");
      say(std::string(static_cast<std::size_t>(bar), '#'));
    }
    line_end();
  }

  if (figures.retention_30d) {
    char percent[32];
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
      say(english_shown(table[word.slot].english));
      say(" ");
      say(printable(table[word.slot].chinese));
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
    say(english_shown(table[pair.asked_slot].english));
    say(" ");
    say(printable(table[pair.asked_slot].chinese));
    say("  写成了 ");
    say(english_shown(table[pair.typed_slot].english));
    say(" ");
    say(printable(table[pair.typed_slot].chinese));
    say("  ");
    say_number(pair.count);
    say("次");
    line_end();
  }
}
