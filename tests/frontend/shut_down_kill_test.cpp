// SPDX-License-Identifier: GPL-2.0-or-later
// The real front-end in a pseudo-terminal, traced system call by system call and stopped for
// good (SIGKILL) or asked to end (SIGTERM) at each call around its shut-down: DOOM.EXE's nine
// cells and VANTOR.CFG are only ever all old or all new.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/frontend/game_directory.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kCellsOffset = 145, kCellsLength = 116;

struct Files {
  std::string cells;
  std::string config;
};

Files Read(const testing_support::TempDir& game) {
  return {game.Read("DOOM.EXE").substr(kCellsOffset, kCellsLength), game.Read("VANTOR.CFG")};
}

struct Outcome {
  long syscalls = 0;      // entries seen
  long firstChange = -1;  // the entry at which either file was first seen changed
  bool endedBySignal = false;
  int signal = 0;
};

class Tracee {
 public:
  // Starts the front-end in game with Esc already typed, stopped before its first instruction.
  explicit Tracee(const fs::path& game) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    const std::string slave = ptsname(master_);
    winsize size{25, 80, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    fcntl(master_, F_SETFL, O_NONBLOCK);
    // Typed now, it waits in the terminal until the front-end reads its first key.
    typed_ = write(master_, "\x1b", 1) == 1;
    pid_ = fork();
    if (pid_ == 0) RunChild(slave, game);
    int status = 0;
    waitpid(pid_, &status, 0);
    ptrace(PTRACE_SETOPTIONS, pid_, 0,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
  }
  bool typed() const { return typed_; }
  ~Tracee() {
    if (pid_ > 0 && running_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }

  // Runs to the end, sending signal at the killAt-th system call entry (0: never). onEntry is
  // called at every entry with its number.
  template <typename OnEntry>
  Outcome Run(long killAt, int signal, OnEntry onEntry) {
    Outcome outcome;
    int deliver = 0;
    bool inCall = false;
    for (;;) {
      ptrace(PTRACE_SYSCALL, pid_, 0, deliver);
      deliver = 0;
      int status = 0;
      if (waitpid(pid_, &status, 0) < 0) break;
      Drain();
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        running_ = false;
        outcome.endedBySignal = WIFSIGNALED(status);
        outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        break;
      }
      const int stop = WSTOPSIG(status);
      if (stop == (SIGTRAP | 0x80)) {
        inCall = !inCall;
        if (!inCall) continue;
        onEntry(++outcome.syscalls, outcome);
        if (outcome.syscalls == killAt) kill(pid_, signal);
      } else if (stop != SIGTRAP && (status >> 16) == 0) {
        deliver = stop;  // a signal of its own, passed on as it came
      }
    }
    return outcome;
  }

 private:
  [[noreturn]] static void RunChild(const std::string& slave, const fs::path& game) {
    setsid();
    const int tty = open(slave.c_str(), O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) dup2(tty, fd);
    if (chdir(game.c_str()) != 0) _exit(126);
    ptrace(PTRACE_TRACEME, 0, 0, 0);
    raise(SIGSTOP);
    const std::string program = std::string(VANTOR_BIN_DIR) + "/vantor";
    // LeakSanitizer's own tracer cannot work in a traced process.
    char* const env[] = {const_cast<char*>("TERM=xterm"), const_cast<char*>("VANTOR_COLORS=16"),
                         const_cast<char*>("ASAN_OPTIONS=detect_leaks=0"), nullptr};
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    execve(program.c_str(), argv, env);
    _exit(127);
  }

  void Drain() const {
    char buffer[4096];
    while (read(master_, buffer, sizeof buffer) > 0) {
    }
  }

  int master_ = -1;
  bool typed_ = false;
  pid_t pid_ = -1;
  bool running_ = true;
};

class ShutDownKillTest : public ::testing::Test {
 protected:
  ShutDownKillTest() {
    // Lower-case names are written back upper-cased, a skill of 0 as 1: both files change.
    game.Write("DOOM.EXE", frontend_testing::StubBytes(
                               {"one.wad", "two.wad", "3.wad", "", "", "", "", "", "nine.wad"}));
    std::string config(139, '\0');
    config[125] = config[126] = 1;
    config += "tail that must stay";
    game.Write("VANTOR.CFG", config);
    old = Read(game);
    fresh = old;
    for (unsigned i = 0; i < kCellsLength; ++i)
      if (fresh.cells[i] >= 'a' && fresh.cells[i] <= 'z') fresh.cells[i] -= 'a' - 'A';
    fresh.config[127] = 1;
  }

  // One untouched run: how many calls it makes, and the first at which a file had changed.
  Outcome Survey() {
    Tracee tracee(game.path());
    EXPECT_TRUE(tracee.typed());
    return tracee.Run(0, 0, [&](long n, Outcome& outcome) {
      if (outcome.firstChange < 0 &&
          (Read(game).cells != old.cells || Read(game).config != old.config))
        outcome.firstChange = n;
    });
  }

  void Reset() {
    game.Write("DOOM.EXE", game.Read("DOOM.EXE").replace(kCellsOffset, kCellsLength, old.cells));
    game.Write("VANTOR.CFG", old.config);
  }

  testing_support::TempDir game;
  Files old, fresh;
};

TEST_F(ShutDownKillTest, EveryFileIsAllOldOrAllNewWhereverTheProgramIsStopped) {
  const Outcome survey = Survey();
  ASSERT_FALSE(survey.endedBySignal);
  ASSERT_GT(survey.firstChange, 0) << "the run changed neither file";
  ASSERT_EQ(Read(game).cells, fresh.cells);
  ASSERT_EQ(Read(game).config, fresh.config);
  const unsigned stubSize = static_cast<unsigned>(fs::file_size(game.path() / "DOOM.EXE"));
  const auto stubMode = fs::status(game.path() / "DOOM.EXE").permissions();
  const long from = std::max(1L, survey.firstChange - 40), to = survey.syscalls;
  for (const int signal : {SIGKILL, SIGTERM}) {
    for (long at = from; at <= to; ++at) {
      Reset();
      Tracee tracee(game.path());
      const Outcome outcome = tracee.Run(at, signal, [](long, Outcome&) {});
      const Files now = Read(game);
      const std::string where = "signal " + std::to_string(signal) + " at call " +
                                std::to_string(at) + " of " + std::to_string(to);
      EXPECT_TRUE(now.cells == old.cells || now.cells == fresh.cells) << where;
      EXPECT_TRUE(now.config == old.config || now.config == fresh.config) << where;
      EXPECT_EQ(fs::file_size(game.path() / "DOOM.EXE"), stubSize) << where;
      EXPECT_EQ(fs::status(game.path() / "DOOM.EXE").permissions(), stubMode) << where;
      if (signal == SIGTERM) {
        // Held off while the files are written: both are written, or neither is.
        EXPECT_EQ(now.cells == fresh.cells, now.config == fresh.config) << where;
        if (outcome.endedBySignal) {
          EXPECT_EQ(outcome.signal, SIGTERM) << where;
        }
      }
    }
  }
}

}  // namespace
