// Plain decimals only: strtod alone would also take "nan", "inf", hex and
// leading blanks, none of which a learner means.
#include "review/setting_values.h"

#include <charconv>
#include <cstdlib>

namespace {

// Whether a plain decimal ("0.5", ".5", "00.50") is above 0 and below 1 as
// written, before rounding to a double.
bool written_between_0_and_1(std::string_view value) {
  const std::size_t point = value.find('.');
  if (point == std::string_view::npos) return false;
  return value.find_first_not_of('0') >= point &&
         value.find_first_not_of('0', point + 1) != std::string_view::npos;
}

}  // namespace

ValueProblem parse_retention_value(std::string_view text, double& retention) {
  const char* const kExpected = "应是0和1之间的小数（如0.9）";
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) {
    return kExpected;
  }
  const std::string value(text);
  char* end = nullptr;
  const double parsed = std::strtod(value.c_str(), &end);
  if (end == value.c_str() || *end != '\0') return kExpected;
  if (parsed >= kLowestRetention && parsed <= kHighestRetention) {
    retention = parsed;
    return "";
  }
  // Below, words would be let go nearly forgotten; above, they would come
  // back every day or two for ever.
  if (parsed > 0 && parsed < 1) return "应在0.7和0.99之间（如0.9）";
  // So many digits that it rounds to an end of the range.
  if (written_between_0_and_1(value)) {
    return parsed >= 1 ? "应小于1（这个值太接近1，计算时等于1）"
                       : "应大于0（这个值太接近0，计算时等于0）";
  }
  return kExpected;
}

ValueProblem parse_count_value(std::string_view text, int& count) {
  int parsed = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, parsed);
  if (text.empty() || result.ec != std::errc() || result.ptr != end || parsed < 0) {
    return "应是不小于0的整数";
  }
  count = parsed;
  return "";
}

ValueProblem parse_voice_value(std::string_view text, std::string& voice) {
  if (text != "en-gb" && text != "en-us") return "只能是en-gb（英式发音）或en-us（美式发音）";
  voice = std::string(text);
  return "";
}

ValueProblem parse_rate_value(std::string_view text, int& rate) {
  int parsed = 0;
  if (!parse_count_value(text, parsed).empty() || parsed < 80 || parsed > 450) {
    return "应是80到450之间的整数（每分钟读多少个单词）";
  }
  rate = parsed;
  return "";
}
