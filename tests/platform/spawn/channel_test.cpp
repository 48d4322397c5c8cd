// SPDX-License-Identifier: GPL-2.0-or-later
// The hand-off channel: a private file, read back and removed by the starter.
#include "platform/spawn/channel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/exec/stale_channels.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/syscalls.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChannelDirectoryIn;
using testing_support::Environment;
using testing_support::TempDir;
using testing_support::Typed;

// Keystrokes as the channel holds them: character code, then scan code.
bool WriteKeys(Environment& env, std::initializer_list<uint16_t> keys) {
  std::vector<uint8_t> bytes;
  for (uint16_t key : keys) {
    // Low byte goes first, so 0x2064 is written as 0x64 ('d') and then 0x20.
    bytes.push_back(static_cast<uint8_t>(key & 0xFF));
    bytes.push_back(static_cast<uint8_t>(key >> 8));
  }
  return spawn::WriteToOwnChannel(env.envp(), bytes.data(), static_cast<unsigned>(bytes.size()));
}

// Two channels opened by one process share a directory but not a name. Closing both must leave
// that directory empty but still in place, because is_empty throws on a missing one.
TEST(Channel, IsAFreshPrivateFileNamedWithItsStarterInAPrivateDirectory) {
  TempDir dir;
  Environment env;
  env.Set("TMPDIR", dir.path().string());
  spawn::Channel first, second;
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), first));
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), second));
  fs::path directory = ChannelDirectoryIn(dir.path());
  EXPECT_EQ(fs::path(first.path).parent_path(), directory);
  EXPECT_EQ(fs::status(directory).permissions() & fs::perms::all, fs::perms::owner_all);
  // rfind with position 0 tests for a prefix. The starter's pid in the name is what lets
  // RemoveStaleChannels tell whose file it is.
  EXPECT_EQ(
      fs::path(first.path).filename().string().rfind("keys-" + std::to_string(getpid()) + "-", 0),
      0u);
  EXPECT_NE(std::string(first.path), std::string(second.path));
  EXPECT_EQ(fs::status(first.path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  KeyboardBuffer keys;
  spawn::CloseChannel(first, keys);
  spawn::CloseChannel(second, keys);
  EXPECT_TRUE(fs::is_empty(directory));
}

TEST(Channel, FallsBackToTmpWhenTmpdirIsUnusable) {
  Environment env;
  env.Set("TMPDIR", "/nonexistent/directory");
  spawn::Channel channel;
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), channel));
  EXPECT_EQ(fs::path(channel.path).parent_path(), ChannelDirectoryIn("/tmp"));
  KeyboardBuffer keys;
  spawn::CloseChannel(channel, keys);
  EXPECT_FALSE(fs::exists(channel.path));
}

// make builds the unsuitable entry at directory, with elsewhere as a spare path for a link's
// target, and returns whether it managed to.
struct DirectoryCase {
  const char* name;
  // False where the case cannot be made (another owner needs root).
  std::function<bool(const fs::path& directory, const fs::path& elsewhere)> make;
};

// Someone who could reach into the directory could read or swap a channel: such a directory is
// left exactly as it is, and channels go to /tmp's private directory instead.
TEST(Channel, IsNeverMadeInADirectoryOthersCouldReachInto) {
  const DirectoryCase cases[] = {
      {"a link to a directory of ours",
       [](const fs::path& directory, const fs::path& elsewhere) {
         fs::create_directory(elsewhere);
         // The target itself is ours and owner-only, so the link is the only ground for refusing
         // it.
         fs::permissions(elsewhere, fs::perms::owner_all, fs::perm_options::replace);
         fs::create_directory_symlink(elsewhere, directory);
         return true;
       }},
      {"someone else's directory",
       [](const fs::path& directory, const fs::path&) {
         fs::create_directory(directory);
         fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
         // The mode is already owner-only, so the owner is the only difference. Without the right
         // to give files away chown fails and the case is skipped.
         return chown(directory.c_str(), getuid() + 1, getgid()) == 0;
       }},
      {"a directory its group may write in",
       [](const fs::path& directory, const fs::path&) {
         fs::create_directory(directory);
         fs::permissions(directory, fs::perms::owner_all | fs::perms::group_all,
                         fs::perm_options::replace);
         return true;
       }},
      {"a directory anyone may write in",
       [](const fs::path& directory, const fs::path&) {
         fs::create_directory(directory);
         fs::permissions(directory, fs::perms::all, fs::perm_options::replace);
         return true;
       }},
      {"a plain file",
       [](const fs::path& directory, const fs::path&) {
         std::ofstream(directory.string()) << "x";
         return true;
       }},
  };
  for (const DirectoryCase& c : cases) {
    TempDir dir;
    fs::path directory = ChannelDirectoryIn(dir.path()), elsewhere = dir.path() / "elsewhere";
    if (!c.make(directory, elsewhere)) continue;
    // symlink_status describes the link itself rather than its target, so the link case would show
    // a link replaced by a real directory.
    auto before = fs::symlink_status(directory);
    Environment env;
    env.Set("TMPDIR", dir.path().string());
    spawn::Channel channel;
    ASSERT_TRUE(spawn::OpenChannel(env.envp(), channel)) << c.name;
    EXPECT_EQ(fs::path(channel.path).parent_path(), ChannelDirectoryIn("/tmp")) << c.name;
    KeyboardBuffer keys;
    spawn::CloseChannel(channel, keys);
    EXPECT_EQ(fs::symlink_status(directory).type(), before.type()) << c.name;
    EXPECT_EQ(fs::symlink_status(directory).permissions(), before.permissions()) << c.name;
    // is_directory and is_empty follow links, so for the link case this looks into elsewhere; the
    // plain file is passed over.
    if (fs::is_directory(directory)) {
      EXPECT_TRUE(fs::is_empty(directory)) << c.name;
    }
  }
}

TEST(Channel, CarriesKeystrokesAppendedByTheTaggedProcessAfterThoseAlreadyHeld) {
  TempDir dir;
  Environment env;
  env.Set("TMPDIR", dir.path().string());
  spawn::Channel channel;
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), channel));
  // With its own tag in front of the path, the test process plays both parts: the starter that
  // opened the channel and the child that writes to it.
  env.Set(spawn::kChannelVariable, testing_support::OwnTag() + channel.path);
  // These are d, i, r and Enter; the second call must add its key behind them instead of starting
  // the file over.
  ASSERT_TRUE(WriteKeys(env, {0x2064, 0x1769, 0x1372, 0x000D}));
  ASSERT_TRUE(WriteKeys(env, {0x4800}));  // Up: character 0, scan code 72
  KeyboardBuffer keys;
  keys.Store('X');
  spawn::CloseChannel(channel, keys);
  ASSERT_EQ(keys.Count(), 6u);
  // Typed shows Enter as '|' and the Up key as its character 0, which is added as a char because a
  // NUL inside a literal would end the string.
  EXPECT_EQ(Typed(keys), std::string("Xdir|") + '\0');
  for (int i = 0; i < 5; ++i) keys.Take();
  EXPECT_EQ(keys.Take(), 0x4800);
}

TEST(Channel, IsNotAppendedToByAProcessItIsNotTaggedFor) {
  TempDir dir;
  // The file exists and is empty, so a refusal can come only from the tag, and one stray byte
  // would show in its size.
  fs::path file = dir.Write("channel", "");
  const std::string pid = std::to_string(sys::GetPid());
  // Another process; and this process had it run another program (by exec, keeping its id).
  for (const std::string& tag :
       {std::to_string(sys::GetPid() + 1) + ":" + testing_support::OwnImage() + ":",
        pid + ":" + std::string(32, 'f') + ":", pid + "::"}) {
    Environment env;
    env.Set(spawn::kChannelVariable, tag + file.string());
    EXPECT_FALSE(WriteKeys(env, {'a'})) << tag;
    EXPECT_EQ(fs::file_size(file), 0u) << tag;
  }
}

TEST(Channel, IsNeverMadeAgainOnceItsStarterRemovedIt) {
  TempDir dir;
  Environment env;
  // The tag is right and only the file is missing, so the write must fail without creating it.
  env.Set(spawn::kChannelVariable, testing_support::OwnTag() + (dir.path() / "gone").string());
  EXPECT_FALSE(WriteKeys(env, {'a'}));
  EXPECT_FALSE(dir.Exists("gone"));
}

// A pid that no process holds: a child's, once it has been waited for.
pid_t EndedPid() {
  pid_t pid = fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // process.
  if (pid == 0) _exit(0);
  // Until it is waited for, an ended child still holds its pid and would pass for a running
  // process.
  waitpid(pid, nullptr, 0);
  return pid;
}

// The iterator throws when the directory does not exist, so a caller must know that it does.
bool HoldsNameStartingWith(const fs::path& directory, const std::string& prefix) {
  for (const auto& entry : fs::directory_iterator(directory))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  return false;
}

struct LeftEntry {
  std::string name;
  bool stays;
};

TEST(StaleChannels, AreTheFilesOfStartersThatNoLongerRunAndNothingElse) {
  TempDir tmp;
  Environment env;
  env.Set("TMPDIR", tmp.path().string());
  fs::path directory = ChannelDirectoryIn(tmp.path());
  fs::create_directory(directory);
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
  const std::string ended = std::to_string(EndedPid()), own = std::to_string(getpid());
  // A name goes only if it is keys-, the pid of no running process, a dash and more. If the pid
  // were 4321, keys-4321-0123abcd goes, while keys-4321 and keys--4321-x stay.
  const LeftEntry entries[] = {
      {"keys-" + ended + "-0123abcd", false},
      {"keys-" + own + "-0123abcd", true},
      {"keys-1-0123abcd", true},  // init runs, whoever owns it
      {"keys-" + ended, true},
      {"keys--" + ended + "-x", true},
      {"keys-x" + ended + "-x", true},
      {"keys-0-x", true},
      {"notes-" + ended + "-x", true},
  };
  for (const LeftEntry& e : entries) std::ofstream((directory / e.name).string()) << "ab";
  // Its name fits a stale channel in full, so it stays only because it is a directory.
  fs::create_directory(directory / ("keys-" + ended + "-directory"));
  platform::exec::RemoveStaleChannels(env.envp());
  for (const LeftEntry& e : entries) EXPECT_EQ(fs::exists(directory / e.name), e.stays) << e.name;
  EXPECT_TRUE(fs::is_directory(directory / ("keys-" + ended + "-directory")));
}

TEST(StaleChannels, LeftByAStarterKilledWhileItsChildRanAreRemovedByTheNextStart) {
  TempDir tmp;
  const std::string interpreter = VANTOR_BIN_DIR "/command.com";
  Environment env;
  env.Set("TMPDIR", tmp.path().string()).Set("PATH", "/usr/bin:/bin");
  // command.com starts sleep with a channel of its own; its process group goes down at once.
  char* const* envp = env.envp();
  pid_t starter = fork();
  if (starter == 0) {
    // Parent and child both set the group, so it exists whichever of them runs first; the kill
    // below needs it.
    setpgid(0, 0);
    const char* argv[] = {interpreter.c_str(), "/C", "sleep", "30", nullptr};
    execve(argv[0], const_cast<char* const*>(argv), envp);
    _exit(127);
  }
  setpgid(starter, starter);
  fs::path directory = ChannelDirectoryIn(tmp.path());
  const std::string prefix = "keys-" + std::to_string(starter) + "-";
  bool made = false;
  for (int i = 0; i < 1000 && !made; ++i) {  // at most 10 s
    made = fs::is_directory(directory) && HoldsNameStartingWith(directory, prefix);
    if (!made) usleep(10000);
  }
  // The negative pid kills the whole group, and SIGKILL leaves command.com no chance to remove its
  // channel.
  kill(-starter, SIGKILL);
  waitpid(starter, nullptr, 0);
  // Checked only after the kill and the wait, so a failure here leaves no starter running.
  ASSERT_TRUE(made);
  ASSERT_TRUE(HoldsNameStartingWith(directory, prefix));
  auto next = testing_support::RunArguments({interpreter, "/C", "REM"}, env);
  EXPECT_EQ(next.result.exitCode, 0);
  EXPECT_FALSE(HoldsNameStartingWith(directory, prefix));
}

}  // namespace
