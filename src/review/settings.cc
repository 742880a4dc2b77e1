// The text of word.settings, both ways.
#include "review/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "review/setting_values.h"
#include "text/tokenizer.h"
#include "text/utf8.h"

namespace {

// Takes one "name=value"; false when it is not a setting.
bool take_setting(std::string_view line, ReviewSettings& settings) {
  // The line is split at its first '='. A line with no '=', such as "max", is not a setting, and
  // parse_settings numbers it as bad.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  if (name == "retention") {
    double retention = 0;
    // The field is assigned only after the value is accepted, so a bad value leaves an earlier
    // good one in place.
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
    // An unknown name such as "colour" is refused just like a bad value.
    return false;
  }
  return true;
}

// A setting's value as the file holds it: retention as a plain decimal, which
// is what the reader takes (never "1e-05"), with as many digits as tell it apart.
std::optional<std::string> written_value(const ReviewSettings& settings, std::string_view name) {
  if (name == "retention" && settings.retention) {
    char digits[32];
    // Fixed format with no precision gives the shortest digits that read back as the same double,
    // so 0.95 is written "0.95" and never in exponent form.
    const auto result = std::to_chars(digits, digits + sizeof digits, *settings.retention,
                                      std::chars_format::fixed);
    return std::string(digits, result.ptr);
  }
  if (name == "new" && settings.new_limit) return std::to_string(*settings.new_limit);
  if (name == "max" && settings.max_due) return std::to_string(*settings.max_due);
  if (name == "voice" && settings.voice) return *settings.voice;
  if (name == "rate" && settings.rate) return std::to_string(*settings.rate);
  return std::nullopt;
}

}  // namespace

ParsedSettings parse_settings(std::string_view text) {
  ParsedSettings parsed;
  text = without_byte_order_mark(text);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // For the last line end is npos and substr takes the rest; trimming also drops the '\r' of a
    // CRLF ending, which the tests rely on.
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank and comment lines are counted too, so bad_lines match the line numbers an editor
    // shows.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // A later good line overwrites the field, so the last valid value for a name wins.
    if (!take_setting(line, parsed.settings)) parsed.bad_lines.push_back(number);
  }
  return parsed;
}

std::string updated_settings_text(std::string_view text, const ReviewSettings& given) {
  struct Wanted {
    const char* name;
    std::optional<std::string> value;  // as written
    std::size_t start = 0, end = 0;    // the value in the last line naming it
    bool named = false, same = false;
  };
  // A setting with no value in given is neither matched nor added, and its lines are left as they
  // are.
  Wanted wanted[] = {{"retention", written_value(given, "retention")},
                     {"new", written_value(given, "new")},
                     {"max", written_value(given, "max")},
                     {"voice", written_value(given, "voice")},
                     {"rate", written_value(given, "rate")}};
  // body is the length of the byte order mark (0 without one), so the scan starts after the mark
  // while every offset still counts from the start of text.
  const std::size_t body = text.size() - without_byte_order_mark(text).size();
  for (std::size_t at = body; at < text.size();) {
    // find gives npos on a last line with no newline, and min turns that into the text's end.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view name = trimmed(line.substr(0, equals));
      const std::string_view value = trimmed(line.substr(equals + 1));
      // Each matching line overwrites start, end and same, so the last line naming a setting is
      // the one kept. With "new=5" and then "new=7", the "7" is replaced.
      for (Wanted& setting : wanted) {
        if (!setting.value || name != setting.name) continue;
        ReviewSettings now;
        setting.named = true;
        // The line's value is compared in its written form. "retention = 0.85" reads back as
        // "0.85", matches 0.85 and is left alone, while "retention=1e-05" is not taken at all and
        // so is replaced.
        setting.same =
            take_setting(trimmed(line), now) && written_value(now, name) == setting.value;
        // With an empty value the insertion point sits just after '='. Otherwise it is the trimmed
        // value's offset within text.
        setting.start = value.empty() ? at + equals + 1 : value.data() - text.data();
        // Only the value's span is replaced, so the name, the spacing around '=' and the line
        // ending stay as written.
        setting.end = setting.start + value.size();
      }
    }
    at = end + 1;
  }
  std::string out;
  std::size_t copied = 0;
  // The lines are changed in the order they come.
  std::vector<const Wanted*> changes;
  for (const Wanted& setting : wanted)
    if (setting.named && !setting.same) changes.push_back(&setting);
  // wanted lists settings in a fixed order, not file order. Sorting by start lets the copy below
  // move forward through text exactly once.
  std::sort(changes.begin(), changes.end(),
            [](const Wanted* a, const Wanted* b) { return a->start < b->start; });
  for (const Wanted* change : changes) {
    // The untouched bytes between the previous change and this value are copied first.
    out.append(text, copied, change->start - copied);
    out += *change->value;
    copied = change->end;
  }
  out.append(text, copied);
  // A text that is empty apart from a byte order mark gets the opening comment. Otherwise a
  // missing final newline is added, so "colour=blue" ends in '\n' before any appended line.
  if (without_byte_order_mark(out).empty()) {
    out +=
        "# quillbee review的设置：给review加上--retention、--new、--max、--voice或--rate时更新，"
        "review和stats都按这里的设置\n";
  } else if (out.back() != '\n') {
    out += '\n';
  }
  // Settings that no line named are appended in wanted's order, after everything else.
  for (const Wanted& setting : wanted)
    if (setting.value && !setting.named)
      out += std::string(setting.name) + "=" + *setting.value + "\n";
  return out;
}

// Each field is taken from later when set there and from base otherwise; an unset field in later
// never clears base.
ReviewSettings merged_settings(const ReviewSettings& base, const ReviewSettings& later) {
  ReviewSettings out = base;
  if (later.retention) out.retention = later.retention;
  if (later.new_limit) out.new_limit = later.new_limit;
  if (later.max_due) out.max_due = later.max_due;
  if (later.voice) out.voice = later.voice;
  if (later.rate) out.rate = later.rate;
  return out;
}
