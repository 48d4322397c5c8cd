// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program and prints the microseconds until a text has appeared on its pseudo-terminal
// (80x25), or, with an empty text, until it has ended with its output thrown away; the program
// is then ended with SIGTERM. For the benchmark scripts, which alternate programs run by run.
// Usage: time_to_screen TEXT PROGRAM [ARGUMENT...]
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/support/pty_reading.h"

namespace {

[[noreturn]] void Exec(char** argv) {
  execvp(argv[0], argv);
  _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string text = argv[1];
  const auto start = std::chrono::steady_clock::now();
  int master = -1;
  pid_t pid = -1;
  bool seen = true;
  if (text.empty()) {
    pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1), dup2(null, 2);
      Exec(argv + 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    seen = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  } else {
    winsize size{25, 80, 0, 0};
    pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) Exec(argv + 2);
    seen = testing_support::ReadUntilText(master, text, 10000);
  }
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
  if (!text.empty()) {
    kill(-pid, SIGTERM);  // the whole session, a tracer and its tracee too
    waitpid(pid, nullptr, 0);
    close(master);
  }
  if (!seen) return 1;
  std::printf("%lld\n", static_cast<long long>(micros));
}
