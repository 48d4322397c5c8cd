// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/host/executable_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::host::IsExecutableFile;

// Tests which paths count as programs this process may start, first as the current user and then,
// when run as root, as another user in a forked child.
struct EntryCase {
  const char* name;
  bool executable;
};

class ExecutableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Make("program", fs::perms(0755));
    Make("text", fs::perms(0644));
    Make("owner-only", fs::perms(0700));
    Make("group-only", fs::perms(0710));
    fs::create_directory(dir_.path() / "directory");
    // A relative target is resolved from the link's own directory, so this leads to the program
    // made above.
    fs::create_symlink("program", dir_.path() / "link");
    fs::create_symlink("gone", dir_.path() / "dangling");
    // The other user must be able to pass through the directory, or even "program" would be
    // refused.
    fs::permissions(dir_.path(), fs::perms(0755));
  }
  void Make(const char* name, fs::perms mode) {
    fs::permissions(dir_.Write(name, "#!/bin/true\n"), mode);
  }
  std::string Path(const char* name) const { return (dir_.path() / name).string(); }

  testing_support::TempDir dir_;
};

TEST_F(ExecutableFileTest, OnlyARegularFileThisProcessMayStartCounts) {
  const bool root = geteuid() == 0;
  const EntryCase cases[] = {
      {"program", true}, {"text", false},     {"owner-only", true}, {"directory", false},
      {"link", true},    {"dangling", false}, {"missing", false},   {"group-only", root},
  };
  for (const EntryCase& c : cases)
    EXPECT_EQ(IsExecutableFile(Path(c.name)), c.executable) << c.name;
}

// Another user sees the bits meant for others: a file executable by its owner and group only
// is none of that user's, though some of its execute bits are set.
TEST_F(ExecutableFileTest, ExecuteBitsOfAnotherUserDoNotCount) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  const std::string groupOnly = Path("group-only"), program = Path("program");
  // Giving up root cannot be undone, so a child does it and the test process keeps its rights.
  const pid_t child = fork();
  if (child == 0) {
    // The order matters: groups and group ID can be changed only while still root, so setuid comes
    // last. Accepting "program" shows that the refusal of the other file is not due to the path.
    const bool sound = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 &&
                       !IsExecutableFile(groupOnly) && IsExecutableFile(program);
    // _exit leaves without running the test program's exit handlers or flushing its buffers a
    // second time; the status carries the result.
    _exit(sound ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
