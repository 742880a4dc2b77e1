// Reading the review and stats options; every mistake is one usage-error line.
#include "review/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "cli/usage_error.h"

namespace {

struct Option {
  std::string name;  // with its "--"
  bool takes_value;
  // Takes the value (empty for a flag); false when it is not acceptable.
  std::function<bool(const std::string&)> take;
  std::string expected;  // what a value must be, for the error line
};

// An argument as the error line shows it: control characters would break the
// one line, so they are shown as "?".
std::string shown(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

bool refuse(const std::string& problem) {
  usage_error(problem);
  return false;
}

bool parse_options(const std::vector<std::string>& args, const std::vector<Option>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("-", 0) != 0) return refuse("多余的参数：" + shown(arg));
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const Option* option = nullptr;
    for (const Option& candidate : options) {
      if (candidate.name == name) option = &candidate;
    }
    if (option == nullptr) return refuse("未知选项：" + shown(name));
    std::string value;
    if (!option->takes_value) {
      if (equals != std::string::npos) return refuse("选项" + name + "不带值");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return refuse("选项" + name + "缺少值");
    }
    if (!option->take(value)) {
      return refuse("选项" + name + "的值" + option->expected + "：" + shown(value));
    }
  }
  return true;
}

Option direction_option(Direction& direction) {
  return {"--direction", true,
          [&direction](const std::string& value) {
            const std::optional<Direction> parsed = parse_direction(value);
            if (parsed) direction = *parsed;
            return parsed.has_value();
          },
          "只能是ce（看中文写英文）或ec（看英文想中文）"};
}

}  // namespace

bool parse_review_options(const std::vector<std::string>& args, ReviewOptions& options) {
  const auto retention = [&options](const std::string& value) {
    // Plain decimals only: strtod alone would also take "nan", "inf" and hex.
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    const double parsed = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !(parsed > 0 && parsed < 1)) return false;
    options.retention = parsed;
    return true;
  };
  const auto new_limit = [&options](const std::string& value) {
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, parsed);
    if (value.empty() || result.ec != std::errc() || result.ptr != end || parsed < 0) return false;
    options.new_limit = parsed;
    return true;
  };
  return parse_options(args, {direction_option(options.direction),
                              {"--retention", true, retention, "应是0和1之间的小数（如0.9）"},
                              {"--new", true, new_limit, "应是不小于0的整数"}});
}

bool parse_stats_options(const std::vector<std::string>& args, StatsOptions& options) {
  const auto json = [&options](const std::string&) {
    options.json = true;
    return true;
  };
  return parse_options(args, {direction_option(options.direction), {"--json", false, json, ""}});
}
