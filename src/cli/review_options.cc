// Reading the review and stats options; every mistake is one usage-error line.
#include "cli/review_options.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "cli/options.h"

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
  const auto speak = [&options](const std::string&) -> std::string {
    options.speak = true;
    return "";
  };
  return parse_arguments(args, {{direction_option(options.direction),
                                 retention_option(options.retention),
                                 {"--new", true, new_limit},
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
