// Reading the review and stats options; every mistake is one usage-error line.
#include "cli/review_options.h"

#include <optional>

#include "cli/options.h"
#include "review/setting_values.h"

namespace {

// The command line has taken "--" and what follows it away already.
std::string extra_argument(const std::string& arg, bool) { return "多余的参数“" + arg + "”"; }

Option direction_option(Direction& direction) {
  return {"--direction", true, [&direction](const std::string& value) -> std::string {
            const std::optional<Direction> parsed = parse_direction(value);
            if (!parsed) {
              return "只能是ce（看中文写英文）、ec（看英文想中文）或listen（听读音写英文）";
            }
            direction = *parsed;
            return "";
          }};
}

Option retention_option(std::optional<double>& retention) {
  return {"--retention", true, [&retention](const std::string& value) {
            double parsed = 0;
            ValueProblem problem = parse_retention_value(value, parsed);
            if (problem.empty()) retention = parsed;
            return problem;
          }};
}

Option count_option(const char* name, std::optional<int>& count) {
  return {name, true, [&count](const std::string& value) {
            int parsed = 0;
            ValueProblem problem = parse_count_value(value, parsed);
            if (problem.empty()) count = parsed;
            return problem;
          }};
}

}  // namespace

bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options) {
  const auto speak = [&options](const std::string&) -> std::string {
    options.speak = true;
    return "";
  };
  const auto mistakes = [&options](const std::string&) -> std::string {
    options.mistakes = true;
    return "";
  };
  return parse_arguments(args, {{direction_option(options.direction),
                                 retention_option(options.given.retention),
                                 count_option("--new", options.given.new_limit),
                                 count_option("--max", options.given.max_due),
                                 {"--speak", false, speak},
                                 {"--mistakes", false, mistakes}},
                                extra_argument,
                                true});
}

bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options) {
  const auto json = [&options](const std::string&) -> std::string {
    options.json = true;
    return "";
  };
  return parse_arguments(args, {{direction_option(options.direction),
                                 retention_option(options.retention),
                                 {"--json", false, json}},
                                extra_argument,
                                true});
}

bool parse_mistakes_options(const std::vector<std::string>& args, MistakesOptions& options) {
  const auto days = [&options](const std::string& value) -> std::string {
    int parsed = 0;
    ValueProblem problem = parse_count_value(value, parsed);
    if (problem.empty() && parsed == 0) problem = "应是大于0的整数";
    if (problem.empty()) options.days = parsed;
    return problem;
  };
  const auto json = [&options](const std::string&) -> std::string {
    options.json = true;
    return "";
  };
  return parse_arguments(args,
                         {{{"--days", true, days}, {"--json", false, json}}, extra_argument, true});
}
