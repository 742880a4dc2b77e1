// Dispatching the command line, by GNU conventions: --help and --version, one
// command with its options, and one line naming the mistake for anything else.
#include "cli/command_line.h"

#include <cstdio>

#include "cli/help.h"
#include "cli/outcome_status.h"
#include "cli/review_commands.h"
#include "cli/usage_error.h"
#include "console/console.h"
#include "flow/flow.h"
#include "transfer/transfer.h"

namespace {

int print(std::string_view text) {
  print_out(text);
  return 0;
}

bool is_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// --help anywhere among a command's options asks for the usage, whatever else
// they hold.
bool asks_for_help(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (is_help(arg)) return true;
  }
  return false;
}

// What a command wrote to standard output counts only once it is out: a full
// disk or a closed pipe turns success into failure.
int checked_output(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  print_err("无法写入标准输出\n");
  return status == 0 ? 1 : status;
}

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
  return status_of(import_words(path, dry_run));
}

int export_command(const std::vector<std::string>& args) {
  ExportFormat format = ExportFormat::kTsv;
  bool options_ended = false;
  for (const std::string& arg : args) {
    const bool option = !options_ended && arg.size() > 1 && arg[0] == '-';
    const Flag flag = option ? match_flag(arg, "--csv") : Flag::kOther;
    if (option && arg == "--") {
      options_ended = true;
    } else if (flag == Flag::kGiven) {
      format = ExportFormat::kCsv;
    } else if (flag == Flag::kGivenAValue) {
      return flag_with_value("--csv");
    } else if (option) {
      return unknown_option(arg);
    } else {
      return usage_error("export不接受参数“" + arg + "”");
    }
  }
  return status_of(export_words(format));
}

// review and stats read options alone; "--" ends them with nothing after it.
int run_without_operands(const std::string& command, std::vector<std::string> args,
                         int (*run)(const std::vector<std::string>&)) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--") continue;
    if (i + 1 < args.size()) return usage_error(command + "不接受参数“" + args[i + 1] + "”");
    args.pop_back();
    break;
  }
  return run(args);
}

}  // namespace

int run_command_line(const std::vector<std::string>& args) {
  if (args.empty()) {
    run_program();
    return 0;
  }
  const std::string& first = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (is_help(first) || first == "--version") {
    if (!rest.empty()) return usage_error("“" + first + "”后不接受参数“" + rest.front() + "”");
    return checked_output(print(first == "--version" ? kVersionText : kHelpText));
  }
  const bool known =
      first == "review" || first == "stats" || first == "import" || first == "export";
  if (known && asks_for_help(rest)) return checked_output(print(kHelpText));
  if (first == "review") return run_without_operands(first, rest, review_command);
  if (first == "stats") return run_without_operands(first, rest, stats_command);
  if (first == "import") return checked_output(import_command(rest));
  if (first == "export") return checked_output(export_command(rest));
  if (first.size() > 1 && first[0] == '-') return unknown_option(first);
  return usage_error("未知命令“" + first + "”");
}
