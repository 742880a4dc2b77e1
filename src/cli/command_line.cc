// Dispatching the command line, by GNU conventions: --help and --version, one
// command with its options, and one line naming the mistake for anything else.
#include "cli/command_line.h"

#include <cstdio>

#include "cli/help.h"
#include "cli/usage_error.h"
#include "review/review.h"
#include "transfer/transfer.h"

namespace {

int print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

bool is_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

enum class Flag { kOther, kGiven, kGivenAValue };

// The options of import and export take no value.
Flag match_flag(const std::string& arg, const std::string& flag) {
  if (arg == flag) return Flag::kGiven;
  if (arg.compare(0, flag.size() + 1, flag + "=") == 0) return Flag::kGivenAValue;
  return Flag::kOther;
}

int flag_with_value(const std::string& flag) { return usage_error("选项“" + flag + "”不带值"); }

int unknown_option(const std::string& arg) { return usage_error("未知选项“" + arg + "”"); }

int import_command(const std::vector<std::string>& args) {
  bool dry_run = false;
  bool options_ended = false;
  std::string path;
  bool have_path = false;
  for (const std::string& arg : args) {
    if (!options_ended && arg.size() > 1 && arg[0] == '-') {
      const Flag flag = match_flag(arg, "--dry-run");
      if (is_help(arg)) return print(kHelpText);
      if (arg == "--") {
        options_ended = true;
      } else if (flag == Flag::kGiven) {
        dry_run = true;
      } else {
        return flag == Flag::kGivenAValue ? flag_with_value("--dry-run") : unknown_option(arg);
      }
    } else if (have_path) {
      return usage_error("import只接受一个文件，多余的参数“" + arg + "”");
    } else {
      path = arg;
      have_path = true;
    }
  }
  if (!have_path) return usage_error("import缺少要导入的文件");
  return import_words(path, dry_run);
}

int export_command(const std::vector<std::string>& args) {
  ExportFormat format = ExportFormat::kTsv;
  for (const std::string& arg : args) {
    const Flag flag = match_flag(arg, "--csv");
    if (is_help(arg)) return print(kHelpText);
    if (flag == Flag::kGiven) {
      format = ExportFormat::kCsv;
    } else if (flag == Flag::kGivenAValue) {
      return flag_with_value("--csv");
    } else if (arg.size() > 1 && arg[0] == '-') {
      return unknown_option(arg);
    } else {
      return usage_error("export不接受参数“" + arg + "”");
    }
  }
  return export_words(format);
}

}  // namespace

int run_command_line(const std::vector<std::string>& args) {
  const std::string& first = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (is_help(first) || first == "--version") {
    if (!rest.empty()) return usage_error("“" + first + "”后不接受参数“" + rest.front() + "”");
    return print(first == "--version" ? kVersionText : kHelpText);
  }
  if (first == "review") return review_command(rest);
  if (first == "stats") return stats_command(rest);
  if (first == "import") return import_command(rest);
  if (first == "export") return export_command(rest);
  if (first.size() > 1 && first[0] == '-') return unknown_option(first);
  return usage_error("未知命令“" + first + "”");
}
