// Reading the review and stats options; every mistake is one usage-error line.
#include "review/options.h"

#include <functional>
#include <optional>

#include "cli/usage_error.h"
#include "review/setting_values.h"

namespace {

// One accepted option. take writes into a caller's field it captured by reference, so the Option
// must not outlive that field.
struct Option {
  std::string name;  // with its "--"
  bool takes_value;
  // Takes the value (empty for a flag). When it is not acceptable, returns
  // what the value should be, for the error line; else an empty string.
  std::function<std::string(const std::string&)> take;
};

// Prints the usage-error line and returns false, so a parser can stop with return refuse(...).
bool refuse(const std::string& problem) {
  usage_error(problem);
  return false;
}

// Arguments are read left to right and the first problem stops the reading. Values taken before
// that problem stay in the caller's options.
bool parse_options(const std::vector<std::string>& args, const std::vector<Option>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with '-' is a stray argument.
    if (arg.rfind("-", 0) != 0) return refuse("多余的参数“" + arg + "”");
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const Option* option = nullptr;
    // There is no break, so should two options share a name, the later one in the list is used.
    for (const Option& candidate : options) {
      if (candidate.name == name) option = &candidate;
    }
    if (option == nullptr) return refuse("未知选项“" + name + "”");
    std::string value;
    if (!option->takes_value) {
      if (equals != std::string::npos) return refuse("选项“" + name + "”不带值");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return refuse("选项“" + name + "”缺少值");
    }
    const std::string expected = option->take(value);
    // For "--new=x" the line names the option, says what its value should be and quotes the value
    // given.
    if (!expected.empty()) return refuse("选项“" + name + "”的值" + expected + "：" + value);
  }
  return true;
}

Option direction_option(Direction& direction) {
  // The field changes only when the value parses, so a refused value leaves the earlier direction
  // in place.
  return {"--direction", true, [&direction](const std::string& value) -> std::string {
            const std::optional<Direction> parsed = parse_direction(value);
            if (!parsed) return "只能是ce（看中文写英文）或ec（看英文想中文）";
            direction = *parsed;
            return "";
          }};
}

Option retention_option(std::optional<double>& retention) {
  return {"--retention", true, [&retention](const std::string& value) {
            double parsed = 0;
            ValueProblem problem = parse_retention_value(value, parsed);
            // Only an accepted value is stored; on a problem the optional keeps what it held
            // before.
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
  return parse_options(
      args, {direction_option(options.direction), retention_option(options.given.retention),
             count_option("--new", options.given.new_limit),
             count_option("--max", options.given.max_due)});
}

bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options) {
  // A flag's take receives an empty string and only sets json.
  const auto json = [&options](const std::string&) -> std::string {
    options.json = true;
    return "";
  };
  return parse_options(args, {direction_option(options.direction),
                              retention_option(options.retention),
                              {"--json", false, json}});
}
