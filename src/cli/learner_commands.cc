// The learner's own commands beside review and stats: the mistakes notebook,
// the one line for today, and the words marked as known.
#include <memory>
#include <optional>
#include <string>

#include "cli/current_time.h"
#include "cli/local_zone.h"
#include "cli/options.h"
#include "cli/outcome_status.h"
#include "cli/review_commands.h"
#include "cli/review_options.h"
#include "cli/usage_error.h"
#include "console/console.h"
#include "console/screen.h"
#include "review/bad_lines.h"
#include "review/deck_loading.h"
#include "review/english_shown.h"
#include "review/known_words.h"
#include "review/mistakes.h"
#include "review/mistakes_text.h"
#include "review/plan_history.h"
#include "review/plan_text.h"
#include "review/setting_values.h"
#include "review/settings.h"
#include "review/stats_figures.h"
#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"

namespace {

// The settings kept, and the deck replayed at the retention review keeps
// (or retention, given this once); 0, or the exit status of what failed.
int load_kept(Disk& disk, WordTable& table, Direction direction, std::optional<double> retention,
              Seconds now, ReviewSettings& kept, std::unique_ptr<Deck>& deck,
              ReplaySummary& summary) {
  // Settings are loaded first, and the deck is loaded only if that succeeds. Retention is the
  // given value, else the kept setting, else kDefaultRetention. mistakes and plan pass nullopt, so
  // they use the setting.
  if (const int status = status_of(load_settings(disk, kept))) return status;
  return status_of(load_deck(disk, table, direction,
                             retention.value_or(kept.retention.value_or(kDefaultRetention)), now,
                             LearnerDays(local_utc_offset), deck, summary));
}

}  // namespace

int mistakes_command(const std::vector<std::string>& args) {
  MistakesOptions options;
  if (!parse_mistakes_options(args, options)) return 2;
  const std::optional<Seconds> now = current_time();
  // An unparsable QUILLBEE_NOW stops the command before any file is read.
  if (!now) return bad_now_error();
  Disk& disk = real_disk();
  ReviewSettings kept;
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  if (const int status = load_kept(disk, table, Direction::kChineseToEnglish, std::nullopt, *now,
                                   kept, deck, summary)) {
    return status;
  }
  // A 0 from load_kept is taken to mean the deck was loaded, since it is dereferenced here.
  const std::vector<Mistake> mistakes = find_mistakes(disk, *deck, *now, options.days);
  if (options.json) {
    print_out_utf8(mistakes_json(*deck, mistakes, options.days));
  } else {
    show_mistakes_text(console_screen(), *deck, table.view(), mistakes, options.days);
  }
  // The exit status depends on finish_output succeeding after the list has been written.
  return finish_output() ? 0 : 1;
}

// today takes the same options as stats, so its direction and retention can be chosen.
int today_command(const std::vector<std::string>& args) {
  Screen& screen = console_screen();
  StatsOptions options;
  if (!parse_stats_options(args, options)) return 2;
  const std::optional<Seconds> now = current_time();
  if (!now) return bad_now_error();
  Disk& disk = real_disk();
  ReviewSettings kept;
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  if (const int status =
          load_kept(disk, table, options.direction, options.retention, *now, kept, deck, summary)) {
    return status;
  }
  // due comes from the figures at now, the new-word count from the replay summary, and the limit
  // from settings or kDefaultNewLimit.
  const StatsFigures figures = compute_stats(*deck, summary, *now);
  const int new_limit = kept.new_limit.value_or(kDefaultNewLimit);
  if (options.json) {
    // The JSON is one line, for example {"due":12,"new_today":5,"new_limit":20,"streak":3}.
    print_out_utf8("{\"due\":" + std::to_string(figures.due_now) +
                   ",\"new_today\":" + std::to_string(summary.new_today) +
                   ",\"new_limit\":" + std::to_string(new_limit) +
                   ",\"streak\":" + std::to_string(figures.streaks.current) + "}\n");
  } else {
    // The same four numbers in text read, for example, "今天：到期12个，新词5/20，连续3天".
    screen.say("今天：到期");
    screen.say_number(figures.due_now);
    screen.say("个，新词");
    screen.say_number(summary.new_today);
    screen.say("/");
    screen.say_number(new_limit);
    screen.say("，连续");
    screen.say_number(figures.streaks.current);
    screen.say("天");
    screen.line_end();
  }
  return finish_output() ? 0 : 1;
}

int known_command(const std::vector<std::string>& args) {
  Screen& screen = console_screen();
  std::optional<std::string> removed;
  const auto remove = [&removed](const std::string& value) -> std::string {
    removed = value;
    return "";
  };
  const auto extra = [](const std::string& arg, bool) -> std::string {
    return "多余的参数“" + arg + "”";
  };
  // Any operand is a mistake here; the only thing known accepts is --remove with its value.
  if (!parse_arguments(args, {{{"--remove", OptionForm::kWithValue, remove}},
                              extra,
                              CommandSyntax::LoneDash::kOption}))
    return 2;
  Disk& disk = real_disk();
  // The file is read before either mode, and an unreadable file stops both listing and removing.
  const KnownFile file = read_known_file(disk);
  if (file.status.is(FileStatus::Kind::kUnreadable)) {
    print_err(std::string(kKnownName) + "文件存在但无法读取\n");
    return 1;
  }
  if (removed) {
    // Typed in the console's encoding, a phrase with plain spaces; the file
    // is UTF-8 and keeps the list's spelling.
    const std::string english = phrase_stored(list_text_to_utf8(*removed).value_or(*removed));
    int count = 0;
    std::string reason;
    // A write failure reports its reason. A count of 0 means the word was not in the file, which
    // is also status 1.
    if (!remove_known_word(disk, english, &count, &reason)) {
      print_err("无法写入" + std::string(kKnownName) + "（" + reason + "）\n");
      return 1;
    }
    if (count == 0) {
      print_err(std::string(kKnownName) + "中没有“" + printable(*removed) + "”\n");
      return 1;
    }
    // The confirmation echoes what was typed, not the stored spelling.
    screen.say("已把");
    screen.say(printable(*removed));
    screen.say("放回复习");
    screen.line_end();
    return finish_output() ? 0 : 1;
  }
  const KnownWords known = parse_known_words(file.text);
  // Lines that cannot be read only produce a warning on standard error; the good words are still
  // listed.
  if (!known.bad_lines.empty()) print_err(bad_lines_warning(kKnownName, known.bad_lines));
  // An empty list is not a failure: a hint is shown and the status is 0.
  if (known.words.empty()) {
    screen.say("还没有标记为认识的单词（复习时输入!标记）");
    screen.line_end();
    return finish_output() ? 0 : 1;
  }
  screen.say("认识的单词");
  screen.say_number(static_cast<int>(known.words.size()));
  screen.say("个，不再复习：");
  screen.line_end();
  for (const KnownWord& word : known.words) {
    screen.say("  ");
    screen.say(utf8_shown(phrase_shown(word.english)));
    if (!word.chinese.empty()) {
      screen.say(" ");
      screen.say(utf8_shown(word.chinese));
    }
    screen.line_end();
  }
  return finish_output() ? 0 : 1;
}

namespace {

struct PlanOptions {
  std::optional<Day> until;
  int review_days = kDefaultReviewDays;
  bool apply = false;
};

bool parse_plan_options(const std::vector<std::string>& args, PlanOptions& options) {
  // The value must be exactly ten characters, as in 2027-06-13. Its UTC midnight, divided by
  // kDaySeconds, gives the Day.
  const auto until = [&options](const std::string& value) -> std::string {
    const std::optional<Seconds> time =
        value.size() == 10 ? parse_utc_time(value + "T00:00:00Z") : std::nullopt;
    if (!time) return "应是日期，如2027-06-13";
    options.until = *time / kDaySeconds;
    return "";
  };
  // parse_count_value returns the message for a bad count, or an empty string when the count is
  // accepted.
  const auto review_days = [&options](const std::string& value) {
    return parse_count_value(value, options.review_days);
  };
  const auto apply = [&options](const std::string&) -> std::string {
    options.apply = true;
    return "";
  };
  const auto extra = [](const std::string& arg, bool) -> std::string {
    return "多余的参数“" + arg + "”";
  };
  return parse_arguments(args, {{{"--until", OptionForm::kWithValue, until},
                                 {"--review-days", OptionForm::kWithValue, review_days},
                                 {"--apply", OptionForm::kFlag, apply}},
                                extra,
                                CommandSyntax::LoneDash::kOption});
}

}  // namespace

int plan_command(const std::vector<std::string>& args) {
  Screen& screen = console_screen();
  PlanOptions options;
  if (!parse_plan_options(args, options)) return 2;
  // --until is required, though the parser treats it as optional.
  if (!options.until) return usage_error("plan缺少--until 日期");
  const std::optional<Seconds> now = current_time();
  if (!now) return bad_now_error();
  Disk& disk = real_disk();
  ReviewSettings kept;
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  if (const int status = load_kept(disk, table, Direction::kChineseToEnglish, std::nullopt, *now,
                                   kept, deck, summary)) {
    return status;
  }
  // today comes from the deck's learner days in the local zone, and the target date must fall
  // after it.
  const Day today = deck->days().day_of(*now);
  if (*options.until <= today) return usage_error("--until的日期应在今天之后");
  // A date more than kLongestPlan days ahead is refused.
  if (*options.until - today > kLongestPlan) return usage_error("--until的日期应在十年之内");
  PlanLearner learner = plan_learner(disk, *deck, kept.retention.value_or(kDefaultRetention));
  // max_due is the kept setting, else kDefaultMaxDue.
  learner.max_due = kept.max_due.value_or(kDefaultMaxDue);
  const StudyPlan plan = plan_until(learner, today, *options.until, options.review_days);
  // A plan that cannot be kept is explained along with the earliest keepable date, and --apply is
  // then ignored, so the settings stay as they were.
  if (!plan.keepable) {
    show_unkeepable_plan(screen, plan, learner, today, *options.until, options.review_days,
                         earliest_keepable(learner, today, options.review_days));
    return finish_output() ? 0 : 1;
  }
  show_plan(screen, plan, learner, today, *options.until, options.review_days);
  if (options.apply) {
    // Only new_limit is set in given before the settings file is updated.
    ReviewSettings given;
    given.new_limit = plan.new_per_day;
    std::string reason;
    if (!update_settings_file(disk, given, &reason)) {
      print_err("无法写入" + std::string(kSettingsName) + "（" + reason +
                "），每天的新词数没有改\n");
      // What was already shown is still flushed before status 1 is returned.
      finish_output();
      return 1;
    }
    screen.say("已把每天的新词数设为");
    screen.say_number(plan.new_per_day);
    screen.say("（word.settings）");
    screen.line_end();
  }
  return finish_output() ? 0 : 1;
}
