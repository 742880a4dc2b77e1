// The spaced-repetition commands: their options and the time read, the deck
// loaded, and what the work came to told.
#include "cli/review_commands.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/current_time.h"
#include "cli/local_zone.h"
#include "cli/outcome_status.h"
#include "cli/review_options.h"
#include "cli/usage_error.h"
#include "console/console.h"
#include "console/screen.h"
#include "dictionary/dictionary_location.h"
#include "review/deck_loading.h"
#include "review/mistakes.h"
#include "review/review_session.h"
#include "review/session_plan.h"
#include "review/stats_report.h"
#include "speech/speech.h"
#include "text/printable.h"

std::function<std::string(std::string_view)> dictionary_phonetics() {
  FileStatus status = {FileStatus::Kind::kMissing};
  std::string path;
  std::shared_ptr<Dictionary> dictionary = open_dictionary(real_disk(), &status, &path);
  if (!dictionary) return {};
  return [dictionary](std::string_view english) { return phonetics_of(*dictionary, english); };
}

int bad_now_error() {
  return usage_error("环境变量QUILLBEE_NOW不是有效的UTC时间（格式如2026-01-01T00:00:00Z）");
}

namespace {

// Why no sound is coming, from what the engine said: its first line names the
// device it could not open.
std::string no_sound_reason(const std::string& said) {
  const std::string first = said.substr(0, said.find('\n'));
  return "语音程序运行了，但没有放出声音，可能没有声卡或音频设备（它说：" + printable_utf8(first) +
         "）";
}

// Words heard through speaker: in listen a speaker that plays no sound ends
// the session before anything is asked; with --speak it is said once and the
// session goes on silently. In listen a word typed for another that the
// engine pronounces the same is no mistake.
Hearing hearing_through(Speaker& speaker, Direction direction, bool& silenced) {
  const bool listening = direction == Direction::kListen;
  Hearing hearing;
  hearing.speak = [&speaker, &silenced](std::string_view word) {
    if (!silenced) speaker.speak(word);
  };
  hearing.silence = [&speaker, &silenced, listening]() -> std::optional<std::string> {
    const std::optional<std::string> said = speaker.soundless();
    if (!said) return std::nullopt;
    silenced = true;
    if (listening) return "听不到单词的读音，无法听写：" + no_sound_reason(*said);
    print_err("听不到单词的读音，单词不会读出来：" + no_sound_reason(*said) + "\n");
    return std::nullopt;
  };
  if (listening) {
    hearing.sound_alike = [&speaker](std::string_view a, std::string_view b) {
      const std::optional<std::string> first = speaker.phonemes(a);
      if (!first) return false;
      const std::optional<std::string> second = speaker.phonemes(b);
      return second && *first == *second;
    };
  }
  return hearing;
}

}  // namespace

int review_command(const std::vector<std::string>& args) {
  ReviewOptions options;
  if (!parse_review_options(args, options)) return 2;
  const std::optional<Seconds> now = current_time();
  if (!now) return bad_now_error();
  Disk& disk = real_disk();
  ReviewSettings kept;
  if (const int status = status_of(load_settings(disk, kept))) return status;
  const ReviewSettings settings = merged_settings(kept, options.given);
  // The retention is the deck's scheduler's; the pace is the session's.
  const double retention = settings.retention.value_or(kDefaultRetention);
  const ReviewPace pace{settings.new_limit.value_or(kDefaultNewLimit),
                        settings.max_due.value_or(kDefaultMaxDue)};
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  if (const int status = status_of(load_deck(disk, table, options.direction, retention, *now,
                                             LearnerDays(local_utc_offset), deck, summary))) {
    return status;
  }
  // The engine is looked for only when a word is to be heard; dictation
  // cannot go without it (and then nothing is written), --speak goes on
  // silently.
  std::optional<Speaker> speaker;
  Hearing hearing;
  bool silenced = false;
  if (options.direction == Direction::kListen || options.speak) {
    // A word is given a second to be heard before the next cuts it off.
    speaker.emplace(
        SpeechVoice{settings.voice.value_or(kDefaultVoice), settings.rate.value_or(kDefaultRate)},
        SpeechPatience{std::chrono::seconds(1), std::chrono::seconds(1)});
    if (speaker->has_english_voice()) {
      hearing = hearing_through(*speaker, options.direction, silenced);
    } else if (options.direction == Direction::kListen) {
      print_err("没有找到英语语音，无法听写：" + std::string(voice_install_advice()) + "\n");
      return 1;
    } else {
      print_err("没有找到英语语音，单词不会读出来：" + std::string(voice_install_advice()) + "\n");
    }
  }
  // Kept only once the list is known to be there.
  if (const int status = status_of(keep_settings(disk, options.given))) return status;
  // Each answer is timed anew: by QUILLBEE_NOW when it is set, else the clock.
  const Seconds start = *now;
  const std::function<Seconds()> clock = [start] { return current_time().value_or(start); };
  SessionPlan plan;
  if (options.mistakes) {
    std::vector<std::size_t> mistakes;
    for (const Mistake& mistake : find_mistakes(disk, *deck, *now, kDefaultMistakeDays)) {
      mistakes.push_back(mistake.word);
    }
    plan = plan_mistakes(mistakes);
  } else {
    plan = plan_session(deck->words(), deck->days().day_of(*now), pace, summary.new_today);
  }
  const int status = status_of(run_review(console_screen(), disk, table.view(), *deck, plan, clock,
                                          hearing, dictionary_phonetics()));
  return finish_output() ? status : 1;
}

int stats_command(const std::vector<std::string>& args) {
  StatsOptions options;
  if (!parse_stats_options(args, options)) return 2;
  const std::optional<Seconds> now = current_time();
  if (!now) return bad_now_error();
  Disk& disk = real_disk();
  // The desired retention review keeps, so the due dates are the ones
  // review will use, unless another is asked for this once.
  ReviewSettings kept;
  if (const int status = status_of(load_settings(disk, kept))) return status;
  const double retention = options.retention.value_or(kept.retention.value_or(kDefaultRetention));
  WordTable table;
  std::unique_ptr<Deck> deck;
  ReplaySummary summary;
  if (const int status = status_of(load_deck(disk, table, options.direction, retention, *now,
                                             LearnerDays(local_utc_offset), deck, summary))) {
    return status;
  }
  const StatsFigures figures = compute_stats(*deck, summary, *now);
  if (options.json) {
    // UTF-8 whatever the program's own encoding: a Windows console shows its
    // characters, a file or pipe gets the bytes.
    print_out_utf8(stats_json(figures));
  } else {
    Screen& screen = console_screen();
    show_stats_text(screen, table.view(), figures, options.direction);
    show_study_days_text(screen, figures, deck->days().day_of(*now),
                         out_takes_colour() ? CalendarStyle::kColour : CalendarStyle::kPlain);
  }
  return finish_output() ? 0 : 1;
}
