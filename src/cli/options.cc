// Options and operands, one argument after the other.
#include "cli/options.h"

#include "cli/usage_error.h"

namespace {

// Prints the usage-error line and returns false, so each refusal in parse_arguments ends the parse
// in one return.
bool refuse(const std::string& problem) {
  usage_error(problem);
  return false;
}

}  // namespace

bool parse_arguments(const std::vector<std::string>& args, const CommandSyntax& syntax) {
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument is an option only before "--" and only when it starts with '-'. A lone "-"
    // counts as one only under LoneDash::kOption. An empty argument always goes to operand.
    const bool option = !options_ended && !arg.empty() && arg[0] == '-' &&
                        (arg.size() > 1 || syntax.lone_dash == CommandSyntax::LoneDash::kOption);
    if (!option) {
      const std::string problem = syntax.operand(arg, options_ended);
      if (!problem.empty()) return refuse(problem);
      continue;
    }
    // "--" itself is never handed to operand; it only switches later arguments to operands.
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // For "--days=7" the name is "--days" and the value is "7". With no '=', find gives npos and
    // the name is the whole argument.
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const Option* found = nullptr;
    // The loop does not stop at a match, so when two options share a name the last one listed is
    // used.
    for (const Option& candidate : syntax.options) {
      if (candidate.name == name) found = &candidate;
    }
    if (found == nullptr)
      return refuse("未知选项“" +
                    (syntax.unknown_named == CommandSyntax::UnknownNamed::kAsWritten ? arg : name) +
                    "”");
    std::string value;
    if (found->form == OptionForm::kFlag) {
      if (equals != std::string::npos) return refuse("选项“" + name + "”不带值");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even when it begins with '-'. For example,
      // "--search -x" searches for "-x".
      value = args[++i];
    } else {
      return refuse("选项“" + name + "”缺少值");
    }
    const std::string expected = found->take(value);
    // The value is quoted after take's description of what it should be.
    if (!expected.empty()) return refuse("选项“" + name + "”的值" + expected + "：" + value);
  }
  return true;
}
