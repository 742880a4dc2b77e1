// The speaker against a stand-in engine placed first on PATH (a copy, so
// that its mode can be changed), which writes down what it was asked to say: the word reaches it
// whole and untouched, a missing or voiceless engine means no voice, and an engine that fails or
// hangs never holds up the caller or outlives the speaker.
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "speech/engine_command.h"
#include "speech/speech.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

// The patience for an engine that ends by itself: never spent, so ample for a
// loaded machine.
constexpr SpeechPatience kAmple{seconds(10), seconds(10)};
// For an engine that hangs: a few milliseconds, so that no test waits a
// second a word as the program does.
constexpr SpeechPatience kBrief{milliseconds(20), seconds(10)};
// What a speaker given kBrief may take, on a loaded machine, for the few waits
// of a test; a second a wait, as if the patience were not heeded, takes longer.
constexpr auto kBriefWaitsEndWithin = seconds(2);

// Milliseconds, so that a failure shows the times.
long long ms(steady_clock::duration duration) {
  return std::chrono::duration_cast<milliseconds>(duration).count();
}

// The stand-in engine the program's own tests use too; it says what it
// records and how FAKE_SPEECH makes it misbehave.
const std::string kFakeEngine = std::string(QUILLBEE_SOURCE_DIR) + "/tests/speech/bin/espeak-ng";

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Whether a process that is not our child (so not ours to wait for) ends,
// gone or a zombie for whoever adopted it, within the time given.
bool ends_within(pid_t pid, std::chrono::milliseconds limit) {
  const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (handle < 0) return errno == ESRCH;
  pollfd ended = {handle, POLLIN, 0};
  const bool result = poll(&ended, 1, static_cast<int>(limit.count())) == 1;
  close(handle);
  return result;
}

std::vector<std::string> split_at_nul(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  return parts;
}

struct Spoken {
  std::vector<std::string> arguments;
  std::string input;
};

class SpeakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillbee-speech-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(mkdir((dir_ + "/bin").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir_ + "/log").c_str(), 0755), 0);
    install_engine("espeak-ng");
    old_path_ = std::getenv("PATH");
    setenv("PATH", (dir_ + "/bin:" + old_path_).c_str(), 1);
    setenv("FAKE_SPEECH_LOG", (dir_ + "/log").c_str(), 1);
    unsetenv("FAKE_SPEECH");
    // Where a word run through a shell would leave its traces.
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir("/"), 0);
    setenv("PATH", old_path_.c_str(), 1);
    EXPECT_EQ(std::system(("rm -rf '" + dir_ + "'").c_str()), 0);
  }

  void install_engine(const std::string& name) {
    const std::string path = dir_ + "/bin/" + name;
    std::ofstream(path) << file_text(kFakeEngine);
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
  }

  std::vector<pid_t> engine_pids() const {
    std::vector<pid_t> pids;
    std::istringstream lines(file_text(dir_ + "/log/pids"));
    for (pid_t pid; lines >> pid;) pids.push_back(pid);
    return pids;
  }

  // Each of the engine's runs wrote down a child of its own: every one ends.
  void expect_engine_children_ended(std::size_t runs) const {
    const std::vector<pid_t> pids = engine_pids();
    ASSERT_EQ(pids.size(), runs);
    for (const pid_t pid : pids) {
      std::istringstream child(file_text(dir_ + "/log/" + std::to_string(pid) + ".child"));
      pid_t child_pid = 0;
      ASSERT_TRUE(child >> child_pid);
      // A killed process dies when next scheduled, which on a busy machine is
      // a moment after kill() returns: await its end rather than look once.
      const bool ended = ends_within(child_pid, std::chrono::seconds(10));
      EXPECT_TRUE(ended) << "the engine's child " << child_pid << " still runs: "
                         << file_text("/proc/" + std::to_string(child_pid) + "/stat");
      if (!ended) kill(child_pid, SIGKILL);  // so a failure leaves nothing running
    }
  }

  // Waits until the engine has run runs times and written down what it was
  // asked, so that a brief patience never cuts off a run before it has.
  void await_runs(std::size_t runs) const {
    const auto limit = steady_clock::now() + seconds(10);
    while (engine_pids().size() < runs && steady_clock::now() < limit) usleep(2 * 1000);
    ASSERT_EQ(engine_pids().size(), runs);
  }

  // The same, and the run's engine has written down the child it started.
  void await_child_of_run(std::size_t run) const {
    await_runs(run);
    const std::string child = dir_ + "/log/" + std::to_string(engine_pids()[run - 1]) + ".child";
    const auto limit = steady_clock::now() + seconds(10);
    struct stat info;
    while ((stat(child.c_str(), &info) != 0 || info.st_size == 0) && steady_clock::now() < limit) {
      usleep(2 * 1000);
    }
  }

  // What each run of the engine was asked, in order.
  std::vector<Spoken> spoken() const {
    std::vector<Spoken> runs;
    for (const pid_t pid : engine_pids()) {
      const std::string log = dir_ + "/log/" + std::to_string(pid);
      runs.push_back({split_at_nul(file_text(log + ".args")), file_text(log + ".stdin")});
    }
    return runs;
  }

  std::string dir_;
  std::string old_path_;
};

const std::vector<std::string> kAwkwardWords = {
    "apple",  "ice cream", "it's",  "say \"hi\"", "a;b", "$(touch pwned)", "`touch pwned`", "-v",
    "--help", "*",         "a|b>c", "苹果",       "\\n"};

TEST_F(SpeakerTest, EachWordReachesTheEngineAsItsLastArgumentAfterDoubleDash) {
  {
    Speaker speaker(SpeechVoice(), kAmple);
    ASSERT_TRUE(speaker.has_english_voice());
    // One after the other: each waits for the one before to be heard.
    for (const std::string& word : kAwkwardWords) speaker.speak(word);
  }
  const std::vector<Spoken> runs = spoken();
  ASSERT_EQ(runs.size(), kAwkwardWords.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::vector<std::string>& arguments = runs[i].arguments;
    ASSERT_GE(arguments.size(), 2u);
    EXPECT_EQ(arguments.back(), kAwkwardWords[i]);
    EXPECT_EQ(arguments[arguments.size() - 2], "--");
    EXPECT_EQ(arguments[0], "-v");
    EXPECT_EQ(arguments[1], "en-us");
    EXPECT_EQ(runs[i].input, "");
  }
  struct stat info;
  EXPECT_NE(stat("pwned", &info), 0);
}

TEST_F(SpeakerTest, NoEngineOrNoEnglishVoiceIsNoVoiceAndSpeaksNothing) {
  // PATH as it may be set: the engine only in a folder relative to the
  // current one, or not there at all; or an engine without an English voice.
  struct Row {
    std::string path;
    const char* fake;
  };
  const std::vector<Row> rows = {
      {"bin", nullptr},
      {":", nullptr},
      {"", nullptr},
      {dir_ + "/log", nullptr},
      {dir_ + "/bin:" + old_path_, "no-voice"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("PATH=" + row.path);
    setenv("PATH", row.path.c_str(), 1);
    if (row.fake != nullptr) setenv("FAKE_SPEECH", row.fake, 1);
    Speaker speaker(SpeechVoice(), kAmple);
    EXPECT_FALSE(speaker.has_english_voice());
    speaker.speak("apple");
    unsetenv("FAKE_SPEECH");
  }
  EXPECT_TRUE(spoken().empty());

  setenv("PATH", (dir_ + "/bin").c_str(), 1);
  ASSERT_EQ(chmod((dir_ + "/bin/espeak-ng").c_str(), 0644), 0);
  EXPECT_FALSE(Speaker(SpeechVoice(), kAmple).has_english_voice());
}

TEST_F(SpeakerTest, AFailingEngineIsPassedOverAndTheNextWordStillSpoken) {
  setenv("FAKE_SPEECH", "fail", 1);
  {
    Speaker speaker(SpeechVoice(), kAmple);
    ASSERT_TRUE(speaker.has_english_voice());
    speaker.speak("apple");
    speaker.speak("banana");
  }
  const std::vector<Spoken> runs = spoken();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].arguments.back(), "banana");
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "an engine was left unreaped";
}

TEST_F(SpeakerTest, AHangingEngineIsGivenThePatienceThenStoppedAndReaped) {
  setenv("FAKE_SPEECH", "sleep", 1);
  // The engine sleeps a minute: each word, and the end, waits only the
  // patience for the one before (the waits for the engine to start apart).
  steady_clock::duration waited{};
  std::optional<Speaker> speaker(std::in_place, SpeechVoice(), kBrief);
  ASSERT_TRUE(speaker->has_english_voice());
  for (std::size_t run = 1; run <= 3; ++run) {
    const auto began = steady_clock::now();
    speaker->speak("apple");
    waited += steady_clock::now() - began;
    await_runs(run);
  }
  const auto ending = steady_clock::now();
  speaker.reset();
  waited += steady_clock::now() - ending;
  EXPECT_LT(ms(waited), ms(kBriefWaitsEndWithin));
  const std::vector<pid_t> pids = engine_pids();
  ASSERT_EQ(pids.size(), 3u);
  for (const pid_t pid : pids) {
    EXPECT_EQ(kill(pid, 0), -1) << "engine " << pid << " still there";
    EXPECT_EQ(errno, ESRCH);
  }
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// An engine may speak through programs of its own (a script piping to a
// player): stopping it stops them too, so no voice goes on under the next.
TEST_F(SpeakerTest, AStoppedEngineTakesItsOwnChildrenWithIt) {
  setenv("FAKE_SPEECH", "child-sleeps", 1);
  {
    Speaker speaker(SpeechVoice(), kBrief);
    ASSERT_TRUE(speaker.has_english_voice());
    speaker.speak("apple");
    await_child_of_run(1);
    speaker.speak("banana");
    await_child_of_run(2);
  }
  expect_engine_children_ended(2);
}

// An engine that ends by itself may leave a program it started running in
// its group, deaf to SIGTERM: the group goes with the engine, for the word
// asked after it and for the last word, ended with the program.
TEST_F(SpeakerTest, AnEngineThatEndsByItselfLeavesNothingOfItsGroupRunning) {
  setenv("FAKE_SPEECH", "leaves-child", 1);
  {
    Speaker speaker(SpeechVoice(), kAmple);
    ASSERT_TRUE(speaker.has_english_voice());
    speaker.speak("apple");
    speaker.speak("banana");
  }
  expect_engine_children_ended(2);
}

// The engine is out of reach of the terminal's Ctrl+C, so the program ending
// on such a signal while a word is spoken ends the engine first.
TEST_F(SpeakerTest, TheProgramEndedByASignalEndsTheEngineFirst) {
  setenv("FAKE_SPEECH", "sleep", 1);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    Speaker speaker(SpeechVoice(), kAmple);
    if (speaker.has_english_voice()) speaker.speak("apple");
    while (engine_pids().empty()) usleep(10 * 1000);
    raise(SIGINT);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
  const std::vector<pid_t> pids = engine_pids();
  ASSERT_EQ(pids.size(), 1u);
  EXPECT_TRUE(ends_within(pids[0], std::chrono::seconds(10)))
      << "the engine " << pids[0]
      << " still runs: " << file_text("/proc/" + std::to_string(pids[0]) + "/stat");
}

TEST_F(SpeakerTest, AHangingVoiceListingMeansNoVoice) {
  setenv("FAKE_SPEECH", "slow-listing", 1);
  const auto began = steady_clock::now();
  EXPECT_FALSE(Speaker(SpeechVoice(), {kAmple.word, kBrief.word}).has_english_voice());
  // One wait of the patience, and the listing engine stopped.
  EXPECT_LT(ms(steady_clock::now() - began), ms(kBriefWaitsEndWithin));
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// espeak-ng ends well where there is no sound card, having said so on its
// error output: that is no sound; an engine that plays, or fails otherwise,
// is not.
TEST_F(SpeakerTest, AnEngineThatEndsWellSayingSoundFailedIsSoundless) {
  {
    setenv("FAKE_SPEECH", "no-sound", 1);
    Speaker speaker(SpeechVoice(), kAmple);
    ASSERT_TRUE(speaker.has_english_voice());
    EXPECT_EQ(speaker.soundless(), std::nullopt);  // nothing given to speak yet
    speaker.speak("apple");
    const std::optional<std::string> said = speaker.soundless();
    ASSERT_TRUE(said);
    EXPECT_EQ(said->substr(0, said->find('\n')),
              "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'");
  }
  for (const char* mode : {"", "fail"}) {
    setenv("FAKE_SPEECH", mode, 1);
    Speaker speaker(SpeechVoice(), kAmple);
    speaker.speak("apple");
    EXPECT_EQ(speaker.soundless(), std::nullopt) << mode;
  }
  // One still speaking after the patience is taken to be heard, and left to
  // speak: asked again, it is waited for again, no longer.
  setenv("FAKE_SPEECH", "sleep", 1);
  Speaker speaker(SpeechVoice(), kBrief);
  speaker.speak("apple");
  const auto before = steady_clock::now();
  for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(speaker.soundless(), std::nullopt);
  EXPECT_LT(ms(steady_clock::now() - before), ms(kBriefWaitsEndWithin));
}

TEST_F(SpeakerTest, PhonemesComeFromTheEngineInTheVoiceThatSpeaks) {
  {
    Speaker speaker(SpeechVoice{"en-gb", 200}, kAmple);
    EXPECT_EQ(speaker.phonemes("principal"), "pr'InsIp@L");
    EXPECT_EQ(speaker.phonemes("principle"), "pr'InsIp@L");
    EXPECT_EQ(speaker.phonemes("-v"), "-v");
    EXPECT_EQ(file_text(dir_ + "/log/phonemes"), "principal\nprinciple\n-v\n");
    // Asking for phonemes speaks nothing.
    EXPECT_TRUE(spoken().empty());
    speaker.speak("apple");
  }
  const std::vector<Spoken> runs = spoken();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].arguments,
            (std::vector<std::string>{"-v", "en-gb", "-s", "200", "-b", "1", "--", "apple"}));
  setenv("FAKE_SPEECH", "no-voice", 1);
  EXPECT_EQ(Speaker(SpeechVoice(), kAmple).phonemes("apple"), std::nullopt);
}

// The way of macOS's say: the word on standard input, nothing of it in the
// arguments.
std::optional<std::vector<std::string>> stdin_arguments(std::string_view listing,
                                                        const SpeechVoice&) {
  if (listing.find("en-us") == std::string_view::npos) return std::nullopt;
  return std::vector<std::string>{"-f", "-"};
}

TEST_F(SpeakerTest, AWordOnStandardInputArrivesWholeWithNothingInTheArguments) {
  install_engine("stdin-engine");
  {
    const std::unique_ptr<Speaker> speaker = make_speaker(
        {"stdin-engine", {"--voices=en"}, stdin_arguments, true}, SpeechVoice(), kAmple);
    ASSERT_TRUE(speaker->has_english_voice());
    speaker->speak("-v $(touch pwned) 'a;b'");
  }
  {
    struct stat info;
    EXPECT_NE(stat("pwned", &info), 0);
  }
  const std::vector<Spoken> runs = spoken();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{"-f", "-"}));
  EXPECT_EQ(runs[0].input, "-v $(touch pwned) 'a;b'\n");
}

volatile sig_atomic_t program_handled = 0;
void program_handler(int) { program_handled = program_handled + 1; }

// The speaker's handlers for the signals that end the program last as long as
// it does: what each signal did before is put back (not the default), a
// signal ignored stays ignored, and meanwhile a signal the program handles
// ends the engine and still reaches the program's handler.
TEST_F(SpeakerTest, TheSignalHandlersReplacedArePutBackAndStillReached) {
  struct Row {
    int signal_number;
    void (*handler)(int);
  };
  const std::vector<Row> rows = {
      {SIGINT, program_handler}, {SIGQUIT, SIG_IGN}, {SIGTERM, SIG_DFL}, {SIGHUP, program_handler}};
  std::vector<struct sigaction> before(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    struct sigaction set = {};
    set.sa_handler = rows[i].handler;
    sigemptyset(&set.sa_mask);
    ASSERT_EQ(sigaction(rows[i].signal_number, &set, &before[i]), 0);
  }
  const auto handler_of = [](int signal_number) {
    struct sigaction now = {};
    EXPECT_EQ(sigaction(signal_number, nullptr, &now), 0);
    return (now.sa_flags & SA_SIGINFO) != 0 ? nullptr : now.sa_handler;
  };
  setenv("FAKE_SPEECH", "sleep", 1);
  {
    Speaker speaker(SpeechVoice(), kBrief);
    ASSERT_TRUE(speaker.has_english_voice());
    EXPECT_EQ(handler_of(SIGINT), nullptr) << "the speaker's handler is not in place";
    EXPECT_EQ(handler_of(SIGQUIT), SIG_IGN);
    speaker.speak("apple");
    await_runs(1);
    raise(SIGINT);
    EXPECT_EQ(program_handled, 1);
    EXPECT_TRUE(ends_within(engine_pids()[0], seconds(10))) << "the engine was not ended";
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(handler_of(rows[i].signal_number), rows[i].handler) << rows[i].signal_number;
    sigaction(rows[i].signal_number, &before[i], nullptr);
  }
}

}  // namespace
