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

Option voice_option(std::optional<std::string>& voice) {
  return {"--voice", true, [&voice](const std::string& value) {
            std::string parsed;
            ValueProblem problem = parse_voice_value(value, parsed);
            if (problem.empty()) voice = parsed;
            return problem;
          }};
}

Option rate_option(std::optional<int>& rate) {
  return {"--rate", true, [&rate](const std::string& value) {
            int parsed = 0;
            ValueProblem problem = parse_rate_value(value, parsed);
            if (problem.empty()) rate = parsed;
            return problem;
          }};
}

}  // namespace

bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options) {
  const auto speak = [&options](const std::string&) -> std::string {
    options.speak = true;
    return "";
  };
  return parse_arguments(args, {{direction_option(options.direction),
                                 retention_option(options.given.retention),
                                 count_option("--new", options.given.new_limit),
                                 count_option("--max", options.given.max_due),
                                 voice_option(options.given.voice),
                                 rate_option(options.given.rate),
                                 {"--speak", false, speak}},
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
