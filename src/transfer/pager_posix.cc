// Linux and macOS: the pager started with posix_spawn, its standard input a
// pipe the text is written into, in this process's group so that it may read
// the terminal.
#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "speech/child_process.h"
#include "transfer/pager.h"

extern char** environ;

namespace {

// SIGPIPE (the learner left the pager before the end) and SIGINT (Ctrl+C,
// which the pager takes for itself) are ignored while the pager runs, as a
// shell does for a pipeline it waits on.
class SignalsHeld {
 public:
  SignalsHeld() {
    pipe_ = ::signal(SIGPIPE, SIG_IGN);
    interrupt_ = ::signal(SIGINT, SIG_IGN);
  }
  ~SignalsHeld() {
    ::signal(SIGPIPE, pipe_);
    ::signal(SIGINT, interrupt_);
  }

 private:
  void (*pipe_)(int);
  void (*interrupt_)(int);
};

pid_t start_pager(const std::string& path, const std::vector<std::string>& words, int input) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(words.front().c_str()));
  for (std::size_t i = 1; i < words.size(); ++i)
    argv.push_back(const_cast<char*>(words[i].c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&files) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&files);
    return -1;
  }
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), &files, &attributes, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

}  // namespace

bool show_in_pager(std::string_view text) {
  if (!isatty(STDOUT_FILENO)) return false;
  const char* set = std::getenv("PAGER");
  const std::optional<std::vector<std::string>> words =
      split_pager_command(set != nullptr ? set : "less -R");
  if (!words || words->empty()) return false;
  // A name without a slash is looked for in PATH's absolute folders only, never
  // in the folder the word list is in.
  const std::string& name = words->front();
  const std::optional<std::string> path =
      name.find('/') != std::string::npos ? std::optional<std::string>(name) : find_on_path(name);
  if (!path) return false;
  int ends[2];
  if (!make_pipe(ends)) return false;
  const SignalsHeld held;
  const pid_t pid = start_pager(*path, *words, ends[0]);
  close_fd(ends[0]);
  if (pid < 0) {
    close_fd(ends[1]);
    return false;
  }
  while (!text.empty()) {
    const ssize_t written = ::write(ends[1], text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // the pager has ended
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  close_fd(ends[1]);
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}
