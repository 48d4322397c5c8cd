// SPDX-License-Identifier: GPL-2.0-or-later
// list.com started without a terminal: the display refuses before anything is drawn, but help
// is given on standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Starts the built program as a separate process without a terminal and checks its exit status and
// all that it writes. RunListWithoutTerminal spawns it, reads both pipes to their end and then
// collects the wait status, which the tests take apart.
extern char** environ;

namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[512];
  // A read returns 0 only once no process holds the pipe's write end any more.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<size_t>(n));
  return bytes;
}

// Runs list.com on one argument with standard input from /dev/null and output into pipes.
ProgramRun RunListWithoutTerminal(const char* argument) {
  int out[2], err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  const std::string program = std::string(VANTOR_BIN_DIR) + "/list.com";
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
  pid_t child = -1;
  EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // This process's own write ends must go before reading starts; otherwise the pipes would never
  // end and ReadAll would block for good.
  close(out[1]);
  close(err[1]);
  ProgramRun run;
  run.out = ReadAll(out[0]);
  run.err = ReadAll(err[0]);
  close(out[0]);
  close(err[0]);
  // Comes after the reading because a child that has filled a pipe cannot exit until somebody
  // empties it.
  waitpid(child, &run.status, 0);
  return run;
}

TEST(ListWithoutTerminal, RefusesWithOneLineAndStatusOne) {
  const ProgramRun run = RunListWithoutTerminal("/etc/hostname");
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "list.com: standard input and output must be a terminal\n");
}

TEST(ListWithoutTerminal, GivesItsUsageOnStandardOutputForHelp) {
  const ProgramRun run = RunListWithoutTerminal("--help");
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  // A search backwards from 0 succeeds only if the output begins with this line.
  EXPECT_EQ(run.out.rfind("Usage: list.com FILE\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("Esc or Q leaves"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

}  // namespace
