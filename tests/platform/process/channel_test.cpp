// The hand-off channel: a private file, read back and removed by the starter.
#include "platform/process/channel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/process/environment.h"
#include "platform/process/syscalls.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Environment;
using testing_support::TempDir;
using testing_support::Typed;

// Keystrokes as the channel holds them: character code, then scan code.
bool WriteKeys(Environment& env, std::initializer_list<uint16_t> keys) {
  // Each key becomes two bytes, low byte first: 0x2064 is written as 64 20.
  std::vector<uint8_t> bytes;
  for (uint16_t key : keys) {
    bytes.push_back(static_cast<uint8_t>(key & 0xFF));
    bytes.push_back(static_cast<uint8_t>(key >> 8));
  }
  return spawn::WriteToOwnChannel(env.envp(), bytes.data(), static_cast<unsigned>(bytes.size()));
}

TEST(Channel, IsAFreshPrivateFileInTheTemporaryDirectory) {
  TempDir dir;
  Environment env;
  env.Set("TMPDIR", dir.path().string());
  spawn::Channel first, second;
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), first));
  // The second channel is opened while the first still exists, so the two cannot share a name.
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), second));
  EXPECT_EQ(fs::path(first.path).parent_path(), dir.path());
  EXPECT_NE(std::string(first.path), std::string(second.path));
  // Owner read and write and nothing else, so other users can neither read the keystrokes nor add
  // any.
  EXPECT_EQ(fs::status(first.path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  KeyboardBuffer keys;
  // Closing moves the file's keystrokes into the buffer and removes the file, which is why the
  // directory ends up empty.
  spawn::CloseChannel(first, keys);
  spawn::CloseChannel(second, keys);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Channel, FallsBackToTmpWhenTmpdirIsUnusable) {
  Environment env;
  env.Set("TMPDIR", "/nonexistent/directory");
  spawn::Channel channel;
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), channel));
  EXPECT_EQ(fs::path(channel.path).parent_path(), fs::path("/tmp"));
  KeyboardBuffer keys;
  spawn::CloseChannel(channel, keys);
  // The path stays readable in the channel after closing, so the removal can be checked.
  EXPECT_FALSE(fs::exists(channel.path));
}

TEST(Channel, CarriesKeystrokesAppendedByTheTaggedProcessAfterThoseAlreadyHeld) {
  TempDir dir;
  Environment env;
  env.Set("TMPDIR", dir.path().string());
  spawn::Channel channel;
  ASSERT_TRUE(spawn::OpenChannel(env.envp(), channel));
  // The value is a process id, a colon and the path. This process plays both starter and child, so
  // it tags the channel with its own id, and it can do so only after OpenChannel has chosen the
  // path.
  env.Set(spawn::kChannelVariable, std::to_string(sys::GetPid()) + ":" + channel.path);
  ASSERT_TRUE(WriteKeys(env, {0x2064, 0x1769, 0x1372, 0x000D}));
  ASSERT_TRUE(WriteKeys(env, {0x4800}));  // Up: character 0, scan code 72
  KeyboardBuffer keys;
  keys.Store('X');
  spawn::CloseChannel(channel, keys);
  // One key held before, four from the first write and one from the second, which shows that a
  // write appends instead of replacing.
  ASSERT_EQ(keys.Count(), 6u);
  // Typed shows Enter as "|". The last character is the 0 of the Up key, added separately because
  // a string literal would end at it.
  EXPECT_EQ(Typed(keys), std::string("Xdir|") + '\0');
  // Typed gives characters alone and leaves the keys in the buffer, so the first five are taken
  // out to reach the scan code of the last.
  for (int i = 0; i < 5; ++i) keys.Take();
  EXPECT_EQ(keys.Take(), 0x4800);
}

TEST(Channel, IsNotAppendedToByAProcessItIsNotTaggedFor) {
  TempDir dir;
  fs::path file = dir.Write("channel", "");
  Environment env;
  // The file exists and the path is right; the id, one too high, is the one reason to refuse.
  env.Set(spawn::kChannelVariable, std::to_string(sys::GetPid() + 1) + ":" + file.string());
  EXPECT_FALSE(WriteKeys(env, {'a'}));
  EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(Channel, IsNeverMadeAgainOnceItsStarterRemovedIt) {
  TempDir dir;
  Environment env;
  // Here the tag is right and the file is absent, so the writer must open it without creating it.
  // A file made now would have no starter left to remove it.
  env.Set(spawn::kChannelVariable,
          std::to_string(sys::GetPid()) + ":" + (dir.path() / "gone").string());
  EXPECT_FALSE(WriteKeys(env, {'a'}));
  EXPECT_FALSE(dir.Exists("gone"));
}

}  // namespace
