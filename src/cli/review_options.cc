// Reading the review and stats options; every mistake is one usage-error line.
#include "cli/review_options.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>

#include "cli/usage_error.h"

namespace {

struct Option {
  std::string name;  // with its "--"
  bool takes_value;
  // Takes the value (empty for a flag). When it is not acceptable, returns
  // what the value should be, for the error line; else an empty string.
  std::function<std::string(const std::string&)> take;
};

bool refuse(const std::string& problem) {
  usage_error(problem);
  return false;
}

bool parse_options(const std::vector<std::string>& args, const std::vector<Option>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("-", 0) != 0) return refuse("多余的参数“" + arg + "”");
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const Option* option = nullptr;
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
    if (!expected.empty()) return refuse("选项“" + name + "”的值" + expected + "：" + value);
  }
  return true;
}

Option direction_option(Direction& direction) {
  return {"--direction", true, [&direction](const std::string& value) -> std::string {
            const std::optional<Direction> parsed = parse_direction(value);
            if (!parsed) return "只能是ce（看中文写英文）或ec（看英文想中文）";
            direction = *parsed;
            return "";
          }};
}

// Whether a plain decimal ("0.5", ".5", "00.50") is above 0 and below 1 as
// written, before rounding to a double.
bool written_between_0_and_1(const std::string& value) {
  const std::size_t point = value.find('.');
  if (point == std::string::npos) return false;
  return value.find_first_not_of('0') >= point &&
         value.find_first_not_of("0", point + 1) != std::string::npos;
}

Option retention_option(double& retention) {
  return {"--retention", true, [&retention](const std::string& value) -> std::string {
            // Plain decimals only: strtod alone would also take "nan", "inf" and hex.
            const char* const kExpected = "应是0和1之间的小数（如0.9）";
            if (value.find_first_not_of("0123456789.") != std::string::npos) return kExpected;
            char* end = nullptr;
            const double parsed = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0') return kExpected;
            if (parsed > 0 && parsed < 1) {
              retention = parsed;
              return "";
            }
            // So many digits that it rounds to an end of the range.
            if (written_between_0_and_1(value)) {
              return parsed >= 1 ? "应小于1（这个值太接近1，计算时等于1）"
                                 : "应大于0（这个值太接近0，计算时等于0）";
            }
            return kExpected;
          }};
}

}  // namespace

bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options) {
  const auto new_limit = [&options](const std::string& value) -> std::string {
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, parsed);
    if (value.empty() || result.ec != std::errc() || result.ptr != end || parsed < 0) {
      return "应是不小于0的整数";
    }
    options.new_limit = parsed;
    return "";
  };
  return parse_options(args, {direction_option(options.direction),
                              retention_option(options.retention),
                              {"--new", true, new_limit}});
}

bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options) {
  const auto json = [&options](const std::string&) -> std::string {
    options.json = true;
    return "";
  };
  return parse_options(args, {direction_option(options.direction),
                              retention_option(options.retention),
                              {"--json", false, json}});
}
