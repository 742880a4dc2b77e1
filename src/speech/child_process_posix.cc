// Starting, reaping and feeding helper programs on Linux and macOS.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "speech/child_process.h"

// Handed to posix_spawn, so the child sees this process's variables, PATH among them.
extern char** environ;

std::optional<std::string> find_on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  const std::string folders = path;
  std::size_t start = 0;
  // The <= lets the last folder be read. For "/usr/bin:/bin", the second find gives npos, clamped
  // to 13, so "/bin" is read and start becomes 14. A trailing colon yields an empty folder, which
  // is skipped.
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty() || folder[0] != '/') continue;
    const std::string candidate = folder + "/" + program;
    struct stat info;
    // stat follows links, so a link to a regular file counts. Directories and files without
    // execute permission are passed over.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  // Setting -1 makes a second call on the same variable do nothing.
  fd = -1;
}

bool make_pipe(int ends[2]) {
  if (::pipe(ends) != 0) return false;
  // Both ends close on exec. The child's descriptors 0, 1 and 2, made by dup2 in the file actions,
  // do not carry the flag, so only the ends handed over survive exec.
  for (int i = 0; i < 2; ++i) ::fcntl(ends[i], F_SETFD, FD_CLOEXEC);
  return true;
}

pid_t start_program(const std::string& path, const std::vector<std::string>& arguments,
                    int stdin_fd, int stdout_fd, int stderr_fd) {
  std::vector<char*> argv;
  // These pointers point into path and arguments, which outlive the posix_spawn call below.
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&files) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    // The file actions were already initialised, so they are released before failing.
    posix_spawn_file_actions_destroy(&files);
    return -1;
  }
  if (stdin_fd >= 0) {
    posix_spawn_file_actions_adddup2(&files, stdin_fd, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (stdout_fd >= 0) {
    posix_spawn_file_actions_adddup2(&files, stdout_fd, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (stderr_fd >= 0) {
    posix_spawn_file_actions_adddup2(&files, stderr_fd, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  // Ignored dispositions would otherwise survive exec. Resetting every signal to default undoes
  // whatever this process ignores.
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Its own process group, so that stopping it stops whatever it started.
  posix_spawnattr_setpgroup(&attributes, 0);
  // The signal and group settings above take effect only with these flags.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  pid_t pid = -1;
  // posix_spawn reports failure through its return value, not errno, and pid is forced to -1 on
  // any failure.
  if (posix_spawn(&pid, path.c_str(), &files, &attributes, argv.data(), environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

PipeText read_pipe_until(int fd, SteadyTime deadline, std::size_t max_bytes) {
  PipeText read;
  // The limit is checked before each read, so the text can pass max_bytes by up to one buffer.
  // With max_bytes 100, the last read may bring it to 4196.
  while (read.text.size() <= max_bytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd wait_for{fd, POLLIN, 0};
    // The remaining time is worked out again on each pass. Once the deadline has passed, poll gets
    // 0 and returns at once.
    const int ready = ::poll(&wait_for, 1, static_cast<int>(std::max<long long>(0, left.count())));
    if (ready < 0 && errno == EINTR) continue;
    // A timeout or a poll error ends the read with complete still false.
    if (ready <= 0) break;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // Only a read of 0 bytes, meaning the writer closed, marks the text complete. A read error
      // leaves it false.
      read.complete = got == 0;
      break;
    }
    read.text.append(buffer, static_cast<std::size_t>(got));
  }
  return read;
}

// A negative pid names the process group whose id is pid, which start_program created with the
// child as its leader.
void stop_program_group(pid_t pid) { ::kill(-pid, SIGKILL); }

bool reap_by(pid_t pid, SteadyTime deadline, int* status) {
  while (true) {
    // Looked at without reaping, so that pid, and so its group's number,
    // stays ours while what is left of the group is killed: a program it
    // started may outlive it, deaf to anything but SIGKILL.
    siginfo_t ended;
    ended.si_pid = 0;
    // WNOHANG returns at once. si_pid stays 0 while pid has not ended, which is why it is cleared
    // before the call.
    const int result = ::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT);
    if (result == 0 && ended.si_pid == pid) {
      stop_program_group(pid);
      int ignored;
      // The child has already exited, so this blocking wait returns promptly. It is retried only
      // on EINTR.
      while (::waitpid(pid, status != nullptr ? status : &ignored, 0) < 0 && errno == EINTR) {
      }
      return true;
    }
    // Any other error, such as pid not being our child, counts as reaped, so the caller does not
    // wait on a pid it can never reap.
    if (result < 0 && errno != EINTR) return true;
    // Polls every 5 ms. On false, the child is neither reaped nor killed.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    const timespec pause{0, 5 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
}

void write_to_reader_that_may_be_gone(int fd, const std::string& text) {
  sigset_t pipe_signal;
  sigset_t before;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  // With SIGPIPE blocked for this thread, a failed write leaves the signal pending instead of
  // delivering it.
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
  sigset_t pending;
  sigpending(&pending);
  // A SIGPIPE already pending before the write is left alone. Only one raised by this write is
  // taken back.
  const bool was_pending = sigismember(&pending, SIGPIPE);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  ssize_t written;
  do {
    // A single write: what the pipe does not take now is dropped, never retried.
    written = ::write(fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0 && errno == EPIPE && !was_pending) {
    sigpending(&pending);
    int taken;
    // The pending check comes first because an ignored SIGPIPE may never become pending, and
    // sigwait would then block forever.
    if (sigismember(&pending, SIGPIPE)) sigwait(&pipe_signal, &taken);
  }
  // The old mask comes back only after the signal has been consumed, so it is never delivered.
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
