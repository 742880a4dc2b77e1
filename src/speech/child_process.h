// Linux and macOS: running a helper program beside the prompt without ever
// waiting on it for long, and without a shell between.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using SteadyTime = std::chrono::steady_clock::time_point;

// The program's path in an absolute folder of PATH. Empty and relative
// entries are passed over: they would run whatever lies in the folder the
// learner's word list is in.
std::optional<std::string> find_on_path(const std::string& program);

// A pipe whose ends no child inherits but the one each is handed to.
bool make_pipe(int ends[2]);
void close_fd(int& fd);

// Starts the program at path with arguments; its standard input is stdin_fd
// (or /dev/null), its standard output stdout_fd (or /dev/null), its standard
// error stderr_fd (or /dev/null), so nothing it says reaches the screen. It starts with
// default signal handling and nothing blocked, whatever this process ignores
// or blocks, in a process group of its own (its pid) that
// stop_program_group ends. Returns its pid, or -1.
pid_t start_program(const std::string& path, const std::vector<std::string>& arguments,
                    int stdin_fd, int stdout_fd, int stderr_fd = -1);

// Kills the program started as pid and every program it started.
void stop_program_group(pid_t pid);

// Reaps pid if it has ended by the deadline (storing its wait status when
// asked), first killing what is left of its group; true once it is reaped.
bool reap_by(pid_t pid, SteadyTime deadline, int* status = nullptr);

// What a pipe gives until its writer closes it (complete) or the deadline
// passes, at most max_bytes and a little more.
struct PipeText {
  std::string text;
  bool complete = false;
};
PipeText read_pipe_until(int fd, SteadyTime deadline, std::size_t max_bytes);

// Writes text to a pipe whose reader may be gone: the write then fails, and
// the SIGPIPE it raises is taken back whatever this process does with that
// signal. What does not fit in the pipe at once is left out, never waited for.
void write_to_reader_that_may_be_gone(int fd, const std::string& text);
