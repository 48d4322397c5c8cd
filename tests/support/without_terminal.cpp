// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/without_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program with the caller's environment and collects its wait status and both output
// streams. RunWithoutTerminal makes the pipes and spawns the child, ReadBoth drains them, and the
// child is waited for last, since it could block on a full pipe before exiting.
extern char** environ;

namespace testing_support {
namespace {

// Both pipes are read as they fill, so that a long text on one never blocks the other.
void ReadBoth(int outFd, int errFd, PipedRun& run) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  for (int open = 2; open > 0;) {
    if (poll(fds, 2, -1) < 0) return;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[512];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
        continue;
      }
      // poll ignores a negative descriptor, so a finished pipe no longer wakes the loop.
      fds[i].fd = -1;
      --open;
    }
  }
}

}  // namespace

PipedRun RunWithoutTerminal(std::vector<std::string> argv) {
  PipedRun run;
  int out[2], err[2];
  // The child loses these descriptors at exec, but the copies made by dup2 stay open.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> pointers;
  for (std::string& word : argv) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  pid_t child = -1;
  int spawned = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, reading never meets end of file.
  close(out[1]);
  close(err[1]);
  if (spawned == 0) ReadBoth(out[0], err[0], run);
  close(out[0]);
  close(err[0]);
  if (spawned == 0) waitpid(child, &run.status, 0);
  return run;
}

}  // namespace testing_support
