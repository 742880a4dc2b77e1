// Feeding a helper program: a reader that is gone or never reads costs the
// caller neither its life nor its time.
#include <signal.h>
#include <unistd.h>

#include <string>

#include "gtest/gtest.h"
#include "speech/child_process.h"

namespace {

// Written from a signal handler, hence volatile sig_atomic_t.
volatile sig_atomic_t pipe_signals = 0;
void count_pipe_signal(int) { pipe_signals = pipe_signals + 1; }

TEST(WriteToReader, AGoneReaderRaisesNoSignalWhateverItsHandling) {
  // Default handling would end the test process and a handler would count. Under any of the three
  // dispositions, nothing may end up pending or handled.
  for (void (*handling)(int) : {SIG_DFL, count_pipe_signal, SIG_IGN}) {
    int ends[2];
    ASSERT_TRUE(make_pipe(ends));
    // With the read end closed, the write below must fail with EPIPE.
    close_fd(ends[0]);
    struct sigaction action {};
    action.sa_handler = handling;
    struct sigaction before;
    ASSERT_EQ(sigaction(SIGPIPE, &action, &before), 0);
    pipe_signals = 0;
    write_to_reader_that_may_be_gone(ends[1], "apple\n");
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    // The earlier disposition is restored before the next case, so later cases and tests see it
    // unchanged.
    ASSERT_EQ(sigaction(SIGPIPE, &before, nullptr), 0);
    EXPECT_EQ(pipe_signals, 0);
    close_fd(ends[1]);
  }
}

TEST(WriteToReader, AReaderThatNeverReadsGetsWhatFitsAndNoMore) {
  int ends[2];
  ASSERT_TRUE(make_pipe(ends));
  // 4 MiB is more than the pipe takes at once. Had the write waited for a reader, the test would
  // hang here.
  write_to_reader_that_may_be_gone(ends[1], std::string(4 << 20, 'a'));
  close_fd(ends[1]);
  std::string got;
  char buffer[65536];
  // The write end is closed, so reading drains the pipe and stops at end of file.
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
  close_fd(ends[0]);
  EXPECT_GT(got.size(), 0u);
  EXPECT_LT(got.size(), std::size_t{4} << 20);
}

}  // namespace
