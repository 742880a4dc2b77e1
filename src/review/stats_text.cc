// The stats as a short text for the learner: counts, a bar chart of the
// next 7 days, the last 30 days' retention, the words most often forgotten
// and those most often confused. Words show control characters as '?'.
#include <algorithm>
#include <cstdio>
#include <string>

#include "review/direction_texts.h"
#include "review/english_shown.h"
#include "review/stats_report.h"

namespace {

// The widest bar, in '#' characters; a day with at most this many words due gets one '#' per word.
constexpr int kBarWidth = 40;

// Right-aligns the number with leading spaces, so padded(42, 5) gives "   42"; a number wider than
// width is returned whole and the columns shift.
std::string padded(int number, std::size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

void show_stats_text(Screen& screen, const TableView& table, const StatsFigures& figures,
                     Direction direction) {
  screen.say("统计（");
  screen.say(direction_texts(direction).name);
  screen.say("）");
  screen.line_end();
  screen.say("单词");
  screen.say_number(figures.words);
  screen.say("个，新词");
  screen.say_number(figures.fresh);
  screen.say("个，现在到期");
  screen.say_number(figures.due_now);
  screen.say("个");
  // The known count appears only when some word is known, so a list with none shows only three
  // counts.
  if (figures.known > 0) {
    screen.say("，已认识");
    screen.say_number(figures.known);
    screen.say("个");
  }
  screen.line_end();

  screen.say("未来7天到期：");
  screen.line_end();
  // The largest count of the seven days; when all are zero it stays 0 and the unscaled branch
  // below avoids dividing by it.
  int most = 0;
  for (const int count : figures.due_next_7_days) most = std::max(most, count);
  for (std::size_t day = 0; day < figures.due_next_7_days.size(); ++day) {
    const int count = figures.due_next_7_days[day];
    // Bars are drawn to scale only when the longest would not fit.
    const int bar = most <= kBarWidth ? count : (count * kBarWidth + most - 1) / most;
    screen.say("  第");
    screen.say_number(static_cast<int>(day + 1));
    screen.say("天 ");
    screen.say(padded(count, 5));
    if (bar > 0) {
      screen.say(" ");
      screen.say(std::string(static_cast<std::size_t>(bar), '#'));
    }
    screen.line_end();
  }

  if (figures.retention_30d) {
    char percent[32];
    // The fraction becomes a percent with one decimal, so 0.912 shows as "91.2%".
    std::snprintf(percent, sizeof percent, "%.1f%%", *figures.retention_30d * 100);
    screen.say("近30天复习");
    screen.say(std::to_string(figures.reviews_30d));
    screen.say("次，记住率");
    screen.say(percent);
  } else {
    screen.say("近30天没有复习");
  }
  screen.line_end();

  if (figures.hardest.empty()) {
    screen.say("最常忘的单词：暂无");
    screen.line_end();
  } else {
    screen.say("最常忘的单词：");
    screen.line_end();
    for (const HardWord& word : figures.hardest) {
      screen.say("  ");
      // Each slot indexes table directly, so the figures must come from this same table.
      screen.say(word_shown(table[word.slot]));
      screen.say("  忘了");
      screen.say_number(word.again);
      screen.say("次");
      screen.line_end();
    }
  }

  if (figures.confused.empty()) {
    screen.say("最常混淆的单词：暂无");
    screen.line_end();
    // The confused list is the last section, so returning here leaves nothing unshown.
    return;
  }
  screen.say("最常混淆的单词：");
  screen.line_end();
  for (const ConfusedWords& pair : figures.confused) {
    screen.say("  ");
    screen.say(word_shown(table[pair.asked_slot]));
    screen.say("  写成了 ");
    screen.say(word_shown(table[pair.typed_slot]));
    screen.say("  ");
    screen.say_number(pair.count);
    screen.say("次");
    screen.line_end();
  }
}
