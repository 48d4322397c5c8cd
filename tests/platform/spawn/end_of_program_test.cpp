// Where a program's remaining keystrokes go when it ends, and the typed lines of the
// interpreter it may end in.
#include "platform/spawn/end_of_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/text_string.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Environment;
using testing_support::ReadRecords;
using testing_support::Recorder;
using testing_support::RunChild;
using testing_support::TempDir;
using testing_support::Value;

KeyboardBuffer KeysOf(const std::string& typed) {
  KeyboardBuffer keys;
  for (char ch : typed) keys.Store(ch == '|' ? 0x1C0D : static_cast<uint8_t>(ch));
  return keys;
}

TEST(TakeTypedLine, TakesOneCompleteLineAtATime) {
  KeyboardBuffer keys = KeysOf("DOOM -warp 1 1||SETUP|unfinished");
  Text line;
  ASSERT_TRUE(spawn::TakeTypedLine(keys, line));
  EXPECT_EQ(ToString(line), "DOOM -warp 1 1");
  ASSERT_TRUE(spawn::TakeTypedLine(keys, line));
  EXPECT_EQ(ToString(line), "");
  ASSERT_TRUE(spawn::TakeTypedLine(keys, line));
  EXPECT_EQ(ToString(line), "SETUP");
  EXPECT_FALSE(spawn::TakeTypedLine(keys, line));
  EXPECT_EQ(keys.Count(), 10u);  // the unfinished line stays
}

// A program of ours started from a host shell has no channel: the recorder's grandchild, which
// inherits its parent's tags, stands for it.
class EndedFromAShellTest : public testing::Test {
 protected:
  EndedFromAShellTest() {
    env.Set("RECORD_FILE", (dir.path() / "record").string());
    env.Set("TMPDIR", dir.path().string());
    env.Set("RECORD_GRANDCHILD", "1");
    env.Set("PATH", (dir.path() / "empty").string());
  }
  std::vector<testing_support::Record> Records() { return ReadRecords(dir.path() / "record"); }
  TempDir dir;
  Environment env;
};

TEST_F(EndedFromAShellTest, BecomesTheInterpreterRunningTheLinesAsTypedInput) {
  env.Set("COMSPEC", Recorder()).Set("RECORD_GRANDCHILD_LEAVE", "DOOM -warp 1 1|SETUP|");
  auto run = RunChild(Recorder(), "", env);
  auto records = Records();
  ASSERT_EQ(records.size(), 3u);  // the grandchild, the interpreter it became, its parent
  EXPECT_EQ(Value(records[1], "typed"), "DOOM -warp 1 1|SETUP|");
  EXPECT_EQ(run.errors, "");
}

// Unlike a tail, typed lines are for whatever interpreter COMSPEC names, also one a script execs.
TEST_F(EndedFromAShellTest, GivesTheLinesToAnInterpreterThatAScriptExecs) {
  fs::path wrapper = dir.Write("comspec.sh", "#!/bin/sh\nexec " + Recorder() + "\n");
  fs::permissions(wrapper, fs::perms::owner_all);
  env.Set("COMSPEC", wrapper.string()).Set("RECORD_GRANDCHILD_LEAVE", "DOOM|");
  auto run = RunChild(Recorder(), "", env);
  auto records = Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Value(records[1], "typed"), "DOOM|");
  EXPECT_EQ(run.errors, "");
}

TEST_F(EndedFromAShellTest, PrintsWhatFollowsTheLastEnterInsteadOfLosingIt) {
  env.Set("COMSPEC", Recorder()).Set("RECORD_GRANDCHILD_LEAVE", "DIR|DOOM -wa\x1b");
  auto run = RunChild(Recorder(), "", env);
  auto records = Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Value(records[1], "typed"), "DIR|");
  EXPECT_EQ(run.errors, "Typed but never entered, so not run: DOOM -wa?\n");
}

TEST_F(EndedFromAShellTest, DoesNothingForLinesThatAreOnlyEnter) {
  env.Set("COMSPEC", Recorder()).Set("RECORD_GRANDCHILD_LEAVE", "||");
  auto run = RunChild(Recorder(), "", env);
  EXPECT_EQ(Records().size(), 2u);
  EXPECT_EQ(run.errors, "");
}

TEST_F(EndedFromAShellTest, PrintsEveryLineWhenNoInterpreterCanBeFound) {
  // A copy of the recorder in a directory of its own, so no command.com stands beside it.
  fs::path lonely = dir.path() / "record_run";
  fs::copy_file(Recorder(), lonely);
  env.Unset("COMSPEC").Set("RECORD_GRANDCHILD_LEAVE", "DOOM|SETUP|");
  auto run = RunChild(lonely.string(), "", env);
  EXPECT_EQ(Records().size(), 2u);
  EXPECT_EQ(run.errors, "No command.com to run: DOOM\nNo command.com to run: SETUP\n");
}

TEST_F(EndedFromAShellTest, PrintsEveryLineWhenTheInterpreterCannotStart) {
  std::string missing = (dir.path() / "missing.com").string();
  env.Set("COMSPEC", missing).Set("RECORD_GRANDCHILD_LEAVE", "DOOM|");
  auto run = RunChild(Recorder(), "", env);
  EXPECT_EQ(run.errors, "Cannot start \"" + missing + "\": file not found.\nNot run: DOOM\n");
}

}  // namespace
