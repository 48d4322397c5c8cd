// SPDX-License-Identifier: GPL-2.0-or-later
// Starting a real child through the process core: what it receives, what it leaves, and what
// happens when it cannot be started.
#include "platform/spawn/spawn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/text_string.h"
#include "platform/spawn/syscalls.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChannelDirectoryIn;
using testing_support::Environment;
using testing_support::ReadRecords;
using testing_support::Recorder;
using testing_support::RunChild;
using testing_support::TempDir;
using testing_support::Typed;
using testing_support::Value;
using testing_support::Values;

// Records and channels go to separate temporary directories, so a test can find the channel
// directory empty while the record remains.
class SpawnTest : public testing::Test {
 protected:
  SpawnTest() {
    env.Set("RECORD_FILE", (dir.path() / "record").string());
    env.Set("TMPDIR", channels.path().string());
  }
  testing_support::Record OnlyRecord() {
    auto records = ReadRecords(dir.path() / "record");
    EXPECT_EQ(records.size(), 1u);
    // An empty record stands in after a failed count, since front on an empty vector is undefined.
    // The count uses EXPECT because ASSERT cannot be used in a function that returns a value.
    return records.empty() ? testing_support::Record{} : records.front();
  }
  TempDir dir, channels;
  Environment env;
};

// The child gets the tail in two forms: split into words for its arguments, and unsplit through
// the tag, where the double spaces and the tab survive.
TEST_F(SpawnTest, GivesTheChildTheWordsAndTheRawTailTaggedForIt) {
  auto run = RunChild(Recorder(), "  MY  WAD\t-Warp 1", env);
  EXPECT_EQ(run.result.dosError, 0);
  auto record = OnlyRecord();
  EXPECT_EQ(Values(record, "arg"), (std::vector<std::string>{"MY", "WAD", "-Warp", "1"}));
  EXPECT_EQ(Value(record, "tail"), "  MY  WAD\t-Warp 1");
  EXPECT_EQ(Value(record, "params"), "4");
  EXPECT_EQ(Value(record, "tagged"), "1");
}

TEST_F(SpawnTest, HandsTheChildAPrivateChannelAndRemovesItAfter) {
  // RECORD_LEAVE has the recorder put keys in its channel, which come back behind the 'a' already
  // held.
  env.Set("RECORD_LEAVE", "DOOM|");
  KeyboardBuffer held;
  held.Store('a');
  auto run = RunChild(Recorder(), "", env, held);
  EXPECT_EQ(Value(OnlyRecord(), "channel"), "600");
  EXPECT_EQ(Typed(run.keys), "aDOOM|");
  EXPECT_TRUE(fs::is_empty(ChannelDirectoryIn(channels.path())));
}

TEST_F(SpawnTest, NeverLetsAGrandchildTakeItsParentsTag) {
  env.Set("RECORD_GRANDCHILD", "1");
  RunChild(Recorder(), "raw", env);
  auto records = ReadRecords(dir.path() / "record");
  ASSERT_EQ(records.size(), 2u);
  const auto& grandchild = records[0];  // it runs and records before its parent records
  EXPECT_EQ(Value(grandchild, "tagged"), "0");
  EXPECT_EQ(Value(grandchild, "channel"), "none");
  // With no tag of its own and no arguments, the grandchild has an empty tail rather than its
  // parent's.
  EXPECT_EQ(Value(grandchild, "tail"), "");
  EXPECT_EQ(Value(records[1], "tail"), "raw");
}

// exec keeps the process id: a host script that execs a program of ours hands it neither the
// tail nor the channel that were meant for the script, while a link to the program is the
// program itself.
TEST_F(SpawnTest, GivesTheTagsToTheProgramFileStartedAndNotToOneItExecs) {
  // exec keeps the pid but makes the recorder the running image, so the script's tag no longer
  // fits and the tail is built from the argument REAL.
  fs::path wrapper = dir.Write("WRAP.EXE", "#!/bin/sh\nexec " + Recorder() + " REAL\n");
  fs::permissions(wrapper, fs::perms::owner_all);
  // The tag is made from the file behind the link, which is the same file that the child finds
  // itself running.
  fs::create_symlink(Recorder(), dir.path() / "LINKED.EXE");
  RunChild(wrapper.string(), "FORGED", env);
  env.Set("RECORD_LEAVE", "X|");
  auto linked = RunChild((dir.path() / "LINKED.EXE").string(), "  LINKED ", env);
  auto records = ReadRecords(dir.path() / "record");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Values(records[0], "arg"), (std::vector<std::string>{"REAL"}));
  EXPECT_EQ(Value(records[0], "tail"), "REAL");
  EXPECT_EQ(Value(records[0], "tagged"), "0");
  EXPECT_EQ(Value(records[0], "channel"), "none");
  EXPECT_EQ(Value(records[1], "tail"), "  LINKED ");
  EXPECT_EQ(Value(records[1], "tagged"), "1");
  EXPECT_EQ(Value(records[1], "channel"), "600");
  EXPECT_EQ(Typed(linked.keys), "X|");
}

struct SignalEndCase {
  int signal;
  uint16_t exitCode;
};

// The exit code is 0x180 plus the signal number, so 15 gives 0x18F. dosError stays 0 because the
// child did start.
TEST_F(SpawnTest, TellsWhichSignalEndedTheChild) {
  for (const SignalEndCase& c : {SignalEndCase{9, 0x189}, SignalEndCase{15, 0x18F}}) {
    env.Set("RECORD_RAISE", std::to_string(c.signal));
    auto run = RunChild(Recorder(), "", env);
    EXPECT_EQ(run.result.dosError, 0) << c.signal;
    EXPECT_EQ(run.result.exitCode, c.exitCode) << c.signal;
    EXPECT_EQ(run.result.signal, c.signal) << c.signal;
  }
}

TEST_F(SpawnTest, GivesTheChildsExitCode) {
  env.Set("RECORD_EXIT", "7");
  auto run = RunChild(Recorder(), "", env);
  EXPECT_EQ(run.result.dosError, 0);
  EXPECT_EQ(run.result.exitCode, 7);
}

TEST_F(SpawnTest, KeepsCtrlCForTheChildAlone) {
  env.Set("RECORD_SIGNAL_PARENT", "1");
  auto run = RunChild(Recorder(), "", env);
  EXPECT_EQ(run.result.dosError, 0);
  // Still here: both signals were ignored while the child ran, and the old actions are back.
  for (int signal : {sys::kSigInt, sys::kSigQuit}) {
    sys::KernelSigaction action;
    sys::SetSignalAction(signal, nullptr, &action);
    EXPECT_EQ(action.handler, sys::kDefaultHandler) << signal;
  }
}

TEST_F(SpawnTest, StartsTheChildWithCtrlCAtItsDefaultEvenWhenWeIgnoreIt) {
  sys::KernelSigaction ignore, old;
  ignore.handler = sys::kIgnoreHandler;
  // A signal ignored by a process stays ignored through exec, so the starter has to reset it for
  // the child.
  sys::SetSignalAction(sys::kSigInt, &ignore, &old);
  RunChild(Recorder(), "", env);
  // Restored before the checks, so a failed one cannot leave the test process ignoring Ctrl-C.
  sys::SetSignalAction(sys::kSigInt, &old, nullptr);
  auto record = OnlyRecord();
  EXPECT_EQ(Value(record, "signal2"), "default");
  EXPECT_EQ(Value(record, "signal3"), "default");
}

struct FailureCase {
  std::string program;
  uint16_t dosError;
  std::string message;
};

TEST_F(SpawnTest, SaysInOneLineWhyAProgramCannotBeStarted) {
  fs::path plain = dir.Write("plain.txt", "not a program");
  fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
  fs::path script = dir.Write("bad.bin", "\x01\x02\x03\x04garbage");
  // With execute permission the start gets as far as the contents; without it the answer would be
  // access denied (5) instead of 11.
  fs::permissions(script, fs::perms::owner_all);
  // A missing path of exactly the 400 characters the message shows, and one a character longer.
  std::string shown = (dir.path() / std::string(200, 'd')).string() + "/";
  // The name is split over two components because a single one this long would exceed the usual
  // limit of 255 and fail for its length. For a 20-character temporary path, 20 + 1 + 200 + 1
  // makes 222, and 178 n's fill it up to 400.
  shown += std::string(400 - shown.size(), 'n');
  // The path in the message is cut after 400 characters and marked with "...", and an escape
  // character is shown as ?, so it cannot act on the terminal.
  const FailureCase cases[] = {
      {"", 2, "Cannot start \"\": no program named.\n"},
      {shown, 2, "Cannot start \"" + shown + "\": file not found.\n"},
      {shown + "z", 2, "Cannot start \"" + shown + "...\": file not found.\n"},
      {(dir.path() / "missing").string(), 2,
       "Cannot start \"" + (dir.path() / "missing").string() + "\": file not found.\n"},
      {(dir.path() / "a\x1b[2Jb").string(), 2,
       "Cannot start \"" + (dir.path() / "a?[2Jb").string() + "\": file not found.\n"},
      {(dir.path() / "plain.txt/x").string(), 3,
       "Cannot start \"" + (dir.path() / "plain.txt/x").string() +
           "\": a part of the path is not a directory.\n"},
      {dir.path().string(), 5, "Cannot start \"" + dir.path().string() + "\": access denied.\n"},
      {script.string(), 11, "Cannot start \"" + script.string() + "\": not an executable.\n"},
  };
  for (const FailureCase& c : cases) {
    auto run = RunChild(c.program, "", env);
    EXPECT_EQ(run.result.dosError, c.dosError) << c.program;
    EXPECT_EQ(run.errors, c.message) << c.program;
    // A failed start must take its channel with it. is_empty throws if the directory is missing,
    // so the channel directory has to exist even here.
    EXPECT_TRUE(fs::is_empty(ChannelDirectoryIn(channels.path()))) << c.program;
  }
}

// This process's address space, in kilobytes.
long MappedKilobytes() {
  std::ifstream status("/proc/self/status");
  // Past the seven characters of the label, stol skips the blanks and stops before the unit. A
  // result of -1 means that no such line was found.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
  return -1;
}

// command.com starts a child for every line it runs: the child's environment, made in our memory
// before the child starts, must go once the child has gone.
TEST_F(SpawnTest, KeepsNothingOfAChildOnceItHasEnded) {
  // This first run lets one-time allocations happen before the measurement.
  RunChild(Recorder(), "", env);
  long before = MappedKilobytes();
  for (int i = 0; i < 100; ++i) RunChild("/bin/true", "", env);
  EXPECT_LT(MappedKilobytes() - before, 200);  // a page kept a child would make 400
  EXPECT_TRUE(fs::is_empty(ChannelDirectoryIn(channels.path())));
}

// 128 one-letter words and 127 spaces make 255 characters. argv then needs 130 places: the
// program, the words and the closing null.
TEST(ArgVector, HoldsTheProgramAndEveryWordOfAFullTail) {
  std::string tail;
  for (int i = 0; i < 128; ++i) tail += i == 0 ? "w" : " w";
  spawn::ArgVector vector;
  spawn::MakeArgVector("prog", ToText(tail), vector);
  EXPECT_STREQ(vector.argv[0], "prog");
  for (int i = 1; i <= 128; ++i) EXPECT_STREQ(vector.argv[i], "w");
  EXPECT_EQ(vector.argv[129], nullptr);
}

}  // namespace
