// The options of the commands that show and mend word.list, and what a typed
// English or meaning must be before the list takes it.
#include "cli/mend_commands.h"

#include <optional>

#include "cli/options.h"
#include "cli/outcome_status.h"
#include "cli/review_commands.h"
#include "cli/usage_error.h"
#include "console/console.h"
#include "console/screen.h"
#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/unicode_classes.h"
#include "transfer/head_word.h"
#include "transfer/meaning_spaces.h"
#include "transfer/mend_words.h"
#include "transfer/pager.h"
#include "transfer/plain_latin.h"

namespace {

// Builds the operand callback for a command that takes no operands: every argument that is not an
// option is refused with a message naming the command and that argument. The after-"--" flag is
// ignored, so an argument written after "--" is refused the same way.
std::function<std::string(const std::string&, bool)> no_operand(const std::string& command) {
  return [command](const std::string& arg, bool) -> std::string {
    return command + "不接受参数“" + arg + "”";
  };
}

// A typed English or meaning as word.list stores it, folded by fold (a
// phrase's spaces, or a meaning's as import folds them); else what it should
// be, for the usage line.
std::string stored_text(const std::string& typed, std::string (*fold)(std::string_view),
                        std::optional<std::string>& stored) {
  // The typed text is in the program's own encoding. A conversion that fails gets the same message
  // as a control character, and stored is then left untouched.
  const std::optional<std::string> utf8 = list_text_to_utf8(typed);
  if (!utf8 || holds_control_character(*utf8)) return "不能含有控制字符或无效的文字";
  // Invisible characters are dropped before folding, so a value made only of them folds to empty
  // and is refused on the next line; stored is already set to that empty string by then.
  stored = fold(without_invisible(*utf8));
  if (stored->empty()) return "不能为空";
  return "";
}

}  // namespace

// Only --search is taken, and a repeated one overwrites the earlier value. Every operand is
// refused.
int list_command(const std::vector<std::string>& args) {
  std::string search;
  const auto take_search = [&search](const std::string& value) -> std::string {
    search = value;
    return "";
  };
  // With kAsWritten an unknown option is named with its "=value" in the error line, e.g.
  // "--sort=a" rather than "--sort".
  if (!parse_arguments(args, {{{"--search", OptionForm::kWithValue, take_search}},
                              no_operand("list"),
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten}))
    return 2;
  std::string text;
  // dictionary_phonetics returns an empty function when no dictionary opens, and the listing is
  // still made without it.
  const Outcome outcome = list_words(real_disk(), search, dictionary_phonetics(), &text);
  // The listing is shown only when the work ended kDone. When show_in_pager returns false, the
  // same text is printed straight to standard output instead.
  if (outcome.end == Outcome::End::kDone && !show_in_pager(text)) print_out(text);
  return status_of(outcome);
}

// Every operand is a word to remove, kept in the order typed. A lone "-" is an operand, and a word
// beginning with '-' can follow "--".
int remove_command(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  const auto take_word = [&words](const std::string& arg, bool) -> std::string {
    words.push_back(arg);
    return "";
  };
  if (!parse_arguments(args, {{},
                              take_word,
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten}))
    return 2;
  // With no word at all, nothing is touched and the usage error's status 2 is returned.
  if (words.empty()) return usage_error("remove缺少要删除的单词");
  return status_of(remove_words(real_disk(), words, console_screen()));
}

// edit takes exactly one word and at least one of --english and --meaning. A repeated option
// overwrites the earlier value.
int edit_command(const std::vector<std::string>& args) {
  std::optional<std::string> word;
  WordChange change;
  const auto take_word = [&word](const std::string& arg, bool) -> std::string {
    // The second operand is refused at once, and its text is named in the error line.
    if (word) return "edit只接受一个单词，多余的参数“" + arg + "”";
    word = arg;
    return "";
  };
  const auto take_english = [&change](const std::string& value) -> std::string {
    // The English is first folded as a phrase, which also rejects control characters, invalid text
    // and an empty result.
    std::string why = stored_text(value, phrase_stored, change.english);
    if (!why.empty()) return why;
    // The list takes from edit only what import would store as English.
    const std::string typed = phrase_shown(*change.english);
    // The folded phrase is turned back into its shown form and read again the way import reads
    // English. When stored_english gives nothing, change.english is left empty and the value is
    // refused.
    change.english = stored_english(plain_latin(typed), HeadCase::kAsWritten);
    if (!change.english) return "不是英文单词或短语";
    return "";
  };
  // A meaning gets only the folding and the checks of stored_text, with no test of what language
  // it is in.
  const auto take_meaning = [&change](const std::string& value) {
    return stored_text(value, fold_meaning_spaces, change.meaning);
  };
  if (!parse_arguments(args, {{{"--english", OptionForm::kWithValue, take_english},
                               {"--meaning", OptionForm::kWithValue, take_meaning}},
                              take_word,
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten})) {
    return 2;
  }
  if (!word) return usage_error("edit缺少要修改的单词");
  // Both of change's fields are still empty when neither option was given.
  if (!change.english && !change.meaning) return usage_error("edit需要--meaning或--english");
  return status_of(edit_word(real_disk(), *word, change, console_screen()));
}

// dedupe writes the list unless --dry-run switches it to ListWrite::kDryRun. It takes no operands.
int dedupe_command(const std::vector<std::string>& args) {
  ListWrite rewrite = ListWrite::kWrite;
  const auto dry_run = [&rewrite](const std::string&) -> std::string {
    rewrite = ListWrite::kDryRun;
    return "";
  };
  if (!parse_arguments(args, {{{"--dry-run", OptionForm::kFlag, dry_run}},
                              no_operand("dedupe"),
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten}))
    return 2;
  return status_of(dedupe_words(real_disk(), rewrite, console_screen()));
}
