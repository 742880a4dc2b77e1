// The one reader of every command's arguments, by GNU conventions: options
// as "--name value" or "--name=value", flags without a value, "--" ending the
// options; each mistake is one usage-error line.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Whether an option is a flag alone or takes a value ("--days 7").
enum class OptionForm { kFlag, kWithValue };

struct Option {
  std::string name;  // with its "--"
  OptionForm form;
  // Takes the value (empty for a flag). When it is not acceptable, returns
  // what the value should be, for the error line; else an empty string.
  std::function<std::string(const std::string&)> take;
};

struct CommandSyntax {
  std::vector<Option> options;
  // Takes an argument that is no option (after_options: it came after "--").
  // Returns the problem for the error line, or an empty string.
  std::function<std::string(const std::string& arg, bool after_options)> operand;
  // Whether "-" alone is an operand or an (unknown) option.
  enum class LoneDash { kOperand, kOption } lone_dash = LoneDash::kOperand;
  // Whether an unknown option is named without its "=value" or as written.
  enum class UnknownNamed { kByName, kAsWritten } unknown_named = UnknownNamed::kByName;
};

// False, after the usage-error line, on the first mistake.
bool parse_arguments(const std::vector<std::string>& args, const CommandSyntax& syntax);
