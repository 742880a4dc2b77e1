// The one reader of every command's arguments, by GNU conventions: options
// as "--name value" or "--name=value", flags without a value, "--" ending the
// options; each mistake is one usage-error line.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Option {
  std::string name;  // with its "--"
  bool takes_value;
  // Takes the value (empty for a flag). When it is not acceptable, returns
  // what the value should be, for the error line; else an empty string.
  std::function<std::string(const std::string&)> take;
};

struct CommandSyntax {
  std::vector<Option> options;
  // Takes an argument that is no option (after_options: it came after "--").
  // Returns the problem for the error line, or an empty string.
  std::function<std::string(const std::string& arg, bool after_options)> operand;
  // "-" alone is an (unknown) option rather than an operand.
  bool dash_is_option = false;
  // An unknown option is named as written, "=value" included.
  bool unknown_as_written = false;
};

// False, after the usage-error line, on the first mistake.
bool parse_arguments(const std::vector<std::string>& args, const CommandSyntax& syntax);
