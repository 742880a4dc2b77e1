// Linux and macOS: the engine runs as a child process, started with
// posix_spawn (never through a shell) and never waited for longer than the
// caller's patience. Every child is reaped, at the next word or at the end.
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "speech/child_process.h"
#include "speech/engine_command.h"
#include "speech/speech.h"

namespace {

using Clock = std::chrono::steady_clock;
// A killed engine is gone at once unless the machine is stalled: this bounds
// the wait for it, which is never spent otherwise.
constexpr std::chrono::milliseconds kKilledGoneWithin{1000};
// What a voice listing may print; more is not a listing.
constexpr std::size_t kMaxListing = 1 << 20;
// Of what the engine says on its error output, or prints as phonemes, what
// is kept: enough for a line.
constexpr std::size_t kMaxMessage = 4096;

// The engine's process group is not the terminal's, so Ctrl+C and the like
// do not reach it: such a signal ends the engine first, then goes where it
// went before (the default, ending the program, or the program's own handler).
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];
volatile sig_atomic_t speaking_group = 0;
// What each signal did before the first engine; put back when the last ends.
struct sigaction replaced_actions[kSignalCount];
bool replaced[kSignalCount] = {};
int engines_alive = 0;

void stop_engine_then_pass_on(int signal_number, siginfo_t* info, void* context) {
  if (speaking_group > 0) ::kill(-speaking_group, SIGKILL);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (kEndingSignals[i] != signal_number) continue;
    const struct sigaction& before = replaced_actions[i];
    if ((before.sa_flags & SA_SIGINFO) != 0) {
      before.sa_sigaction(signal_number, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
      before.sa_handler(signal_number);
    } else {
      // Delivered as this handler returns: the program ends as it would have.
      ::sigaction(signal_number, &before, nullptr);
      ::raise(signal_number);
    }
  }
}

void listen_for_ending_signals() {
  if (engines_alive++ > 0) return;
  struct sigaction ours = {};
  ours.sa_sigaction = stop_engine_then_pass_on;
  ours.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&ours.sa_mask);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    replaced[i] = false;
    if (::sigaction(kEndingSignals[i], nullptr, &replaced_actions[i]) != 0) continue;
    // A signal ignored by whoever started the program stays ignored.
    if ((replaced_actions[i].sa_flags & SA_SIGINFO) == 0 &&
        replaced_actions[i].sa_handler == SIG_IGN) {
      continue;
    }
    replaced[i] = ::sigaction(kEndingSignals[i], &ours, nullptr) == 0;
  }
}

void stop_listening_for_ending_signals() {
  if (--engines_alive > 0) return;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (replaced[i]) ::sigaction(kEndingSignals[i], &replaced_actions[i], nullptr);
    replaced[i] = false;
  }
}

}  // namespace

class Speaker::Engine {
 public:
  Engine(EngineCommand command, SpeechVoice voice, SpeechPatience patience)
      : command_(std::move(command)), voice_(std::move(voice)), patience_(patience) {
    listen_for_ending_signals();
  }
  ~Engine() {
    finish_or_stop();
    stop_listening_for_ending_signals();
    const Clock::time_point deadline = Clock::now() + kKilledGoneWithin;
    for (const pid_t pid : stopping_) reap_by(pid, deadline);
  }

  bool has_english_voice() {
    if (!looked_) {
      looked_ = true;
      look_for_voice();
    }
    return arguments_.has_value();
  }

  void speak(std::string_view word) {
    if (!has_english_voice()) return;
    reap_stopped();
    finish_or_stop();

    std::vector<std::string> arguments = *arguments_;
    int input[2] = {-1, -1};
    if (command_.word_on_stdin) {
      if (!make_pipe(input)) return;
    } else {
      arguments.emplace_back(word);
    }
    int errors[2] = {-1, -1};
    if (!make_pipe(errors)) {
      close_fd(input[0]);
      close_fd(input[1]);
      return;
    }
    speaking_ = start_program(*path_, arguments, input[0], -1, errors[1]);
    speaking_group = speaking_ > 0 ? speaking_ : 0;
    close_fd(input[0]);
    close_fd(errors[1]);
    speaking_errors_ = errors[0];
    if (speaking_ > 0 && input[1] >= 0) {
      write_to_reader_that_may_be_gone(input[1], std::string(word) + "\n");
    }
    close_fd(input[1]);
  }

  std::optional<std::string> soundless() {
    if (speaking_ <= 0) return std::nullopt;
    const Clock::time_point deadline = Clock::now() + patience_.word;
    int status = 0;
    if (!reap_by(speaking_, deadline, &status)) return std::nullopt;
    speaking_ = -1;
    speaking_group = 0;
    const PipeText said = read_pipe_until(speaking_errors_, deadline, kMaxMessage);
    close_fd(speaking_errors_);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.text.empty()) return std::nullopt;
    return said.text;
  }

  std::optional<std::string> phonemes(std::string_view word) {
    if (!has_english_voice() || command_.phoneme_arguments == nullptr) return std::nullopt;
    std::optional<std::vector<std::string>> arguments = command_.phoneme_arguments(*arguments_);
    if (!arguments) return std::nullopt;
    arguments->emplace_back(word);
    const std::optional<std::string> printed = output_of(*arguments, kMaxMessage);
    if (!printed) return std::nullopt;
    const std::size_t first = printed->find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = printed->find_last_not_of(" \t\r\n");
    return printed->substr(first, last + 1 - first);
  }

 private:
  void look_for_voice() {
    path_ = find_on_path(command_.program);
    if (!path_) return;
    const std::optional<std::string> listing = output_of(command_.list_voices, kMaxListing);
    if (listing && listing->size() <= kMaxListing) {
      arguments_ = command_.speaking_arguments(*listing, voice_);
    }
  }

  // What the program prints given arguments, when it prints it all and ends
  // well within the listing patience; nullopt otherwise.
  std::optional<std::string> output_of(const std::vector<std::string>& arguments,
                                       std::size_t max_bytes) {
    int output[2];
    if (!make_pipe(output)) return std::nullopt;
    const pid_t pid = start_program(*path_, arguments, -1, output[1]);
    close_fd(output[1]);
    if (pid < 0) {
      close_fd(output[0]);
      return std::nullopt;
    }
    const Clock::time_point deadline = Clock::now() + patience_.listing;
    PipeText printed = read_pipe_until(output[0], deadline, max_bytes);
    close_fd(output[0]);
    int status = 0;
    if (!reap_by(pid, deadline, &status)) {
      stop(pid);
      return std::nullopt;
    }
    if (!printed.complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return std::move(printed.text);
  }

  // The word being spoken is given the word patience to end, so that a word
  // asked again is heard whole, then cut off.
  void finish_or_stop() {
    if (speaking_ > 0 && !reap_by(speaking_, Clock::now() + patience_.word)) stop(speaking_);
    speaking_ = -1;
    speaking_group = 0;
    close_fd(speaking_errors_);
  }

  // Kills pid, with whatever it started, and reaps it; one that will not go
  // at once is reaped later.
  void stop(pid_t pid) {
    stop_program_group(pid);
    if (!reap_by(pid, Clock::now() + kKilledGoneWithin)) stopping_.push_back(pid);
  }

  // The word being spoken is finish_or_stop()'s to reap.
  void reap_stopped() {
    std::vector<pid_t> left;
    for (const pid_t pid : stopping_) {
      if (!reap_by(pid, Clock::now())) left.push_back(pid);
    }
    stopping_.swap(left);
  }

  const EngineCommand command_;
  const SpeechVoice voice_;
  const SpeechPatience patience_;
  bool looked_ = false;
  std::optional<std::string> path_;
  std::optional<std::vector<std::string>> arguments_;  // set when there is an English voice
  pid_t speaking_ = -1;
  int speaking_errors_ = -1;     // the word being spoken: its engine's error output
  std::vector<pid_t> stopping_;  // killed but not yet gone
};

std::unique_ptr<Speaker> make_speaker(EngineCommand command, SpeechVoice voice,
                                      SpeechPatience patience) {
  return std::make_unique<Speaker>(
      std::make_unique<Speaker::Engine>(std::move(command), std::move(voice), patience));
}

Speaker::Speaker(const SpeechVoice& voice, const SpeechPatience& patience)
    : engine_(std::make_unique<Engine>(platform_engine(), voice, patience)) {}
Speaker::Speaker(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
Speaker::~Speaker() = default;
bool Speaker::has_english_voice() { return engine_->has_english_voice(); }
void Speaker::speak(std::string_view word) { engine_->speak(word); }
std::optional<std::string> Speaker::soundless() { return engine_->soundless(); }
std::optional<std::string> Speaker::phonemes(std::string_view word) {
  return engine_->phonemes(word);
}
