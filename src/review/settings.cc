// The text of word.settings, both ways.
#include "review/settings.h"

#include <charconv>

#include "review/setting_values.h"
#include "text/tokenizer.h"
#include "text/utf8.h"

namespace {

// Takes one "name=value"; false when it is not a setting.
bool take_setting(std::string_view line, ReviewSettings& settings) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  if (name == "retention") {
    double retention = 0;
    if (!parse_retention_value(value, retention).empty()) return false;
    settings.retention = retention;
  } else if (name == "new" || name == "max") {
    int count = 0;
    if (!parse_count_value(value, count).empty()) return false;
    (name == "new" ? settings.new_limit : settings.max_due) = count;
  } else if (name == "voice") {
    std::string voice;
    if (!parse_voice_value(value, voice).empty()) return false;
    settings.voice = voice;
  } else if (name == "rate") {
    int rate = 0;
    if (!parse_rate_value(value, rate).empty()) return false;
    settings.rate = rate;
  } else {
    return false;
  }
  return true;
}

}  // namespace

ParsedSettings parse_settings(std::string_view text) {
  ParsedSettings parsed;
  text = without_byte_order_mark(text);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (!take_setting(line, parsed.settings)) parsed.bad_lines.push_back(number);
  }
  return parsed;
}

std::string settings_text(const ReviewSettings& settings) {
  std::string text =
      "# quillbee review的设置：给review加上--retention、--new、--max、--voice或--rate时更新，"
      "review和stats都按这里的设置\n";
  if (settings.retention) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, *settings.retention);
    text += "retention=" + std::string(digits, result.ptr) + "\n";
  }
  if (settings.new_limit) text += "new=" + std::to_string(*settings.new_limit) + "\n";
  if (settings.max_due) text += "max=" + std::to_string(*settings.max_due) + "\n";
  if (settings.voice) text += "voice=" + *settings.voice + "\n";
  if (settings.rate) text += "rate=" + std::to_string(*settings.rate) + "\n";
  return text;
}

ReviewSettings merged_settings(const ReviewSettings& base, const ReviewSettings& later) {
  ReviewSettings out = base;
  if (later.retention) out.retention = later.retention;
  if (later.new_limit) out.new_limit = later.new_limit;
  if (later.max_due) out.max_due = later.max_due;
  if (later.voice) out.voice = later.voice;
  if (later.rate) out.rate = later.rate;
  return out;
}
