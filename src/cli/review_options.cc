// Reading the review and stats options; every mistake is one usage-error line.
#include "cli/review_options.h"

#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "review/direction_texts.h"
#include "review/setting_values.h"

namespace {

// The command line has taken "--" and what follows it away already.
std::string extra_argument(const std::string& arg, bool) { return "多余的参数“" + arg + "”"; }

// "ce（看中文写英文）"
std::string named(Direction direction) {
  // Joins the direction's short name with its description in full-width parentheses, as in the
  // example above.
  return std::string(direction_name(direction)) + "（" + direction_texts(direction).name + "）";
}

// The callback keeps a reference to direction, so the options struct has to outlive the
// parse_arguments call. A refused value leaves direction as it was and lists the three accepted
// directions.
Option direction_option(Direction& direction) {
  return {"--direction", OptionForm::kWithValue,
          [&direction](const std::string& value) -> std::string {
            const std::optional<Direction> parsed = parse_direction(value);
            if (!parsed) {
              return "只能是" + named(Direction::kChineseToEnglish) + "、" +
                     named(Direction::kEnglishToChinese) + "或" + named(Direction::kListen);
            }
            direction = *parsed;
            return "";
          }};
}

// An option whose value is read as word.settings reads it.
template <typename Value, typename Parsed>
Option value_option(const char* name, std::optional<Value>& kept,
                    ValueProblem (*parse)(std::string_view, Parsed&)) {
  // Each value is parsed into a fresh Parsed, which is converted to Value on assignment. kept
  // changes only when the problem is empty, so a refused value keeps any earlier one. The problem
  // text itself is the error message.
  return {name, OptionForm::kWithValue, [&kept, parse](const std::string& value) {
            Parsed parsed{};
            ValueProblem problem = parse(value, parsed);
            if (problem.empty()) kept = parsed;
            return problem;
          }};
}

}  // namespace

// Flags only set their booleans to true. extra_argument refuses every operand. Under
// LoneDash::kOption a lone "-" is reported as an unknown option, and the default kByName names it
// without any "=value".
bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options) {
  const auto speak = [&options](const std::string&) -> std::string {
    options.speak = true;
    return "";
  };
  const auto mistakes = [&options](const std::string&) -> std::string {
    options.mistakes = true;
    return "";
  };
  // Values go into options.given, which review_command merges with the saved settings and keeps
  // once the deck has loaded.
  return parse_arguments(
      args, {{direction_option(options.direction),
              value_option("--retention", options.given.retention, parse_retention_value),
              value_option("--new", options.given.new_limit, parse_count_value),
              value_option("--max", options.given.max_due, parse_count_value),
              value_option("--voice", options.given.voice, parse_voice_value),
              value_option("--rate", options.given.rate, parse_rate_value),
              {"--speak", OptionForm::kFlag, speak},
              {"--mistakes", OptionForm::kFlag, mistakes}},
             extra_argument,
             CommandSyntax::LoneDash::kOption});
}

// Here --retention goes to options.retention rather than a given set, so stats_command uses it for
// this run alone.
bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options) {
  const auto json = [&options](const std::string&) -> std::string {
    options.json = true;
    return "";
  };
  return parse_arguments(args,
                         {{direction_option(options.direction),
                           value_option("--retention", options.retention, parse_retention_value),
                           {"--json", OptionForm::kFlag, json}},
                          extra_argument,
                          CommandSyntax::LoneDash::kOption});
}

// Only --days and --json are taken, and every operand is refused.
bool parse_mistakes_options(const std::vector<std::string>& args, MistakesOptions& options) {
  const auto days = [&options](const std::string& value) -> std::string {
    int parsed = 0;
    // 0 is a count but no span of days: one message for every value refused.
    ValueProblem problem = parse_count_value(value, parsed);
    // Both an unreadable count and 0 get the same message. For example, "0" parses to 0 and is
    // then refused like "abc".
    if (!problem.empty() || parsed == 0) problem = "应是大于0的整数";
    // options.days changes only for an accepted count, so a refused value leaves its default.
    if (problem.empty()) options.days = parsed;
    return problem;
  };
  const auto json = [&options](const std::string&) -> std::string {
    options.json = true;
    return "";
  };
  return parse_arguments(
      args, {{{"--days", OptionForm::kWithValue, days}, {"--json", OptionForm::kFlag, json}},
             extra_argument,
             CommandSyntax::LoneDash::kOption});
}
