// Dispatching the command line, by GNU conventions: --help and --version, one
// command with its options, and one line naming the mistake for anything else.
#include "cli/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "cli/dictionary_commands.h"
#include "cli/help.h"
#include "cli/mend_commands.h"
#include "cli/options.h"
#include "cli/outcome_status.h"
#include "cli/review_commands.h"
#include "cli/usage_error.h"
#include "console/console.h"
#include "console/screen.h"
#include "dictionary/dictionary_location.h"
#include "flow/flow.h"
#include "transfer/binary_output.h"
#include "transfer/transfer.h"

namespace {

int print(std::string_view text) {
  print_out(text);
  return 0;
}

// Both the long and the short spelling count, whether as the whole first argument or among a
// command's options.
bool is_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// --help anywhere among a command's options asks for the usage, whatever else
// they hold.
bool asks_for_help(const std::vector<std::string>& args) {
  // Scanning stops at the first "--": after it "--help" is an operand and not a request, so
  // "lookup -- --help" looks up the word "--help" instead of printing the usage.
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (is_help(arg)) return true;
  }
  return false;
}

// What a command wrote to standard output counts only once it is out: a full
// disk or a closed pipe turns success into failure.
int checked_output(int status) {
  // fflush pushes out what is still buffered, and ferror also catches a write that failed earlier
  // and was only recorded on the stream.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  print_err("无法写入标准输出\n");
  // A failed write never leaves status 0: success becomes 1, while a failure status the command
  // already had, such as 2, is kept.
  return status == 0 ? 1 : status;
}

// import has two forms: a file, or --book with an optional --first. Neither form takes the other's
// inputs.
int import_command(const std::vector<std::string>& args) {
  ListWrite mode = ListWrite::kWrite;
  std::optional<std::string> book;
  long first = 0;
  std::string path;
  bool have_path = false;
  // Each operand lands here; the first is kept as the file, and a second one ends parsing with a
  // message naming it. The bool is not used.
  const auto take_path = [&](const std::string& arg, bool) -> std::string {
    if (have_path) return "import只接受一个文件，多余的参数“" + arg + "”";
    path = arg;
    have_path = true;
    return "";
  };
  const auto flag = [&mode](const std::string&) -> std::string {
    mode = ListWrite::kDryRun;
    return "";
  };
  const auto take_book = [&book](const std::string& value) -> std::string {
    book = value;
    return "";
  };
  // The value is rejected when it is empty, has anything after the digits, or is 0 or below. For
  // example "10x" stops strtol at 'x', and "0" parses but fails the sign check. So first is above
  // 0 only when a valid --first was given.
  const auto take_first = [&first](const std::string& value) -> std::string {
    char* end = nullptr;
    first = std::strtol(value.c_str(), &end, 10);
    return value.empty() || *end != '\0' || first <= 0 ? "应是大于0的整数" : "";
  };
  if (!parse_arguments(args, {{{"--dry-run", OptionForm::kFlag, flag},
                               {"--book", OptionForm::kWithValue, take_book},
                               {"--first", OptionForm::kWithValue, take_first}},
                              take_path,
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten})) {
    // A parse failure ends the command with status 2.
    return 2;
  }
  // The order of these checks matters. --first is tested only after the --book branch, so "--first
  // 20 --book cet4" reaches import_book, and "--first 20 words.txt" is reported as a mistake.
  if (book && have_path) return usage_error("import --book不接受文件“" + path + "”");
  if (book) return import_book(*book, first, mode);
  if (first > 0) return usage_error("--first只用于--book");
  if (!have_path) return usage_error("import缺少要导入的文件");
  return status_of(import_words(real_disk(), console_screen(), path, mode));
}

int export_command(const std::vector<std::string>& args) {
  ExportFormat format = ExportFormat::kTsv;
  bool with_phonetics = false;
  const auto no_operand = [](const std::string& arg, bool) -> std::string {
    return "export不接受参数“" + arg + "”";
  };
  const auto csv = [&format](const std::string&) -> std::string {
    format = ExportFormat::kCsv;
    return "";
  };
  const auto phonetics_flag = [&with_phonetics](const std::string&) -> std::string {
    with_phonetics = true;
    return "";
  };
  if (!parse_arguments(args, {{{"--csv", OptionForm::kFlag, csv},
                               {"--phonetics", OptionForm::kFlag, phonetics_flag}},
                              no_operand,
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten})) {
    return 2;
  }
  // phonetics stays empty unless --phonetics is given, and export_words receives it that way.
  std::function<std::string(std::string_view)> phonetics;
  std::shared_ptr<Dictionary> dictionary;
  // The dictionary is opened only when phonetics are asked for, so a plain export works without
  // any dictionary file.
  if (with_phonetics) {
    FileStatus status = {FileStatus::Kind::kMissing};
    std::string path;
    dictionary = open_dictionary(real_disk(), &status, &path);
    // When the dictionary cannot be opened, the command says why and stops with 1 before any
    // output is written.
    if (!dictionary) {
      print_err(dictionary_problem(status, path));
      return 1;
    }
    // The lambda captures dictionary by reference. This holds because both live in this function
    // until export_words returns.
    phonetics = [&dictionary](std::string_view english) {
      return phonetics_of(*dictionary, english);
    };
  }
  // The list is UTF-8 on every system, so it goes out as bytes, never through
  // the console's own encoding.
  set_binary_output();
  return status_of(export_words(
      real_disk(), format,
      [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }, phonetics));
}

// review and stats read options alone; "--" ends them with nothing after it.
int run_without_operands(const std::string& command, std::vector<std::string> args,
                         int (*run)(const std::vector<std::string>&)) {
  // Only the first "--" is examined. If anything follows it, that argument is reported as a
  // mistake. If "--" is last, then it is args.back() and pop_back drops it, so "review --json --"
  // runs as "review --json". args is taken by value, so the caller's vector is untouched.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--") continue;
    if (i + 1 < args.size()) return usage_error(command + "不接受参数“" + args[i + 1] + "”");
    args.pop_back();
    break;
  }
  return run(args);
}

int dispatch(const std::vector<std::string>& args) {
  // With no arguments the classic dialogue runs and the status is always 0.
  if (args.empty()) {
    run_program();
    return 0;
  }
  const std::string& first = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // --help and --version must stand alone: "--version x" is a mistake that names "x".
  if (is_help(first) || first == "--version") {
    if (!rest.empty()) return usage_error("“" + first + "”后不接受参数“" + rest.front() + "”");
    return checked_output(print(first == "--version" ? kVersionText : kHelpText));
  }
  // Only a command in this list turns an inner --help into the help text, so an unknown command
  // followed by --help is still reported as unknown.
  const bool known = first == "review" || first == "stats" || first == "import" ||
                     first == "export" || first == "list" || first == "remove" || first == "edit" ||
                     first == "dedupe" || first == "mistakes" || first == "today" ||
                     first == "known" || first == "plan" || first == "lookup" || first == "books";
  if (known && asks_for_help(rest)) return checked_output(print(kHelpText));
  // These five have "--" handled by run_without_operands; known parses its own arguments through
  // parse_arguments.
  if (first == "review") return run_without_operands(first, rest, review_command);
  if (first == "stats") return run_without_operands(first, rest, stats_command);
  if (first == "mistakes") return run_without_operands(first, rest, mistakes_command);
  if (first == "today") return run_without_operands(first, rest, today_command);
  if (first == "known") return checked_output(known_command(rest));
  if (first == "plan") return run_without_operands(first, rest, plan_command);
  if (first == "import") return checked_output(import_command(rest));
  if (first == "export") return checked_output(export_command(rest));
  if (first == "list") return checked_output(list_command(rest));
  if (first == "remove") return checked_output(remove_command(rest));
  if (first == "edit") return checked_output(edit_command(rest));
  if (first == "dedupe") return checked_output(dedupe_command(rest));
  if (first == "lookup") return checked_output(lookup_command(rest));
  if (first == "books") return checked_output(books_command(rest));
  // A first argument that starts with '-' and has more than one character is reported as an
  // unknown option; a lone "-" falls through to unknown command.
  if (first.size() > 1 && first[0] == '-') return usage_error("未知选项“" + first + "”");
  return usage_error("未知命令“" + first + "”");
}

}  // namespace

int run_command_line(const std::vector<std::string>& args) {
  // Only std::bad_alloc is caught here; any other exception passes on to the caller.
  try {
    return dispatch(args);
  } catch (const std::bad_alloc&) {
    // A command replaces the files it changes whole, or appends one synced
    // line, so stopping here leaves none of them half done.
    print_err("内存不足，已停止程序\n");
    return 1;
  }
}
