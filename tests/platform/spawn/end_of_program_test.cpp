// SPDX-License-Identifier: GPL-2.0-or-later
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
// inherits its parent's tags, stands for it. Its records are the grandchild, the interpreter it
// became (if any) and its parent.
TEST(EndedFromAShell, TheLinesLeftGoToTheInterpreterOrArePrinted) {
  enum class Comspec { kRecorder, kScriptThatExecsTheRecorder, kUnsetAndNoneBeside, kMissing };
  struct Case {
    const char* name;
    Comspec comspec;
    const char* left;  // '|' is Enter
    size_t records;
    const char* typed;   // what the interpreter was given, or nullptr
    const char* errors;  // "@" stands for the missing interpreter's path
  };
  const Case cases[] = {
      {"the interpreter runs the lines as typed input", Comspec::kRecorder, "DOOM -warp 1 1|SETUP|",
       3, "DOOM -warp 1 1|SETUP|", ""},
      // Unlike a tail, typed lines are for whatever interpreter COMSPEC names.
      {"an interpreter that a script execs gets them", Comspec::kScriptThatExecsTheRecorder,
       "DOOM|", 3, "DOOM|", ""},
      {"what follows the last Enter is printed, not lost", Comspec::kRecorder, "DIR|DOOM -wa\x1b",
       3, "DIR|", "Typed but never entered, so not run: DOOM -wa?\n"},
      {"lines that are only Enter start nothing", Comspec::kRecorder, "||", 2, nullptr, ""},
      {"no interpreter to be found: every line is printed", Comspec::kUnsetAndNoneBeside,
       "DOOM|SETUP|", 2, nullptr, "No command.com to run: DOOM\nNo command.com to run: SETUP\n"},
      {"an interpreter that cannot start: every line is printed", Comspec::kMissing, "DOOM|", 2,
       nullptr, "Cannot start \"@\": file not found.\nNot run: DOOM\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Environment env;
    env.Set("RECORD_FILE", (dir.path() / "record").string())
        .Set("TMPDIR", dir.path().string())
        .Set("RECORD_GRANDCHILD", "1")
        .Set("PATH", (dir.path() / "empty").string())
        .Set("RECORD_GRANDCHILD_LEAVE", c.left);
    std::string program = Recorder();
    std::string missing = (dir.path() / "missing.com").string();
    switch (c.comspec) {
      case Comspec::kRecorder:
        env.Set("COMSPEC", Recorder());
        break;
      case Comspec::kScriptThatExecsTheRecorder: {
        fs::path wrapper = dir.Write("comspec.sh", "#!/bin/sh\nexec " + Recorder() + "\n");
        fs::permissions(wrapper, fs::perms::owner_all);
        env.Set("COMSPEC", wrapper.string());
        break;
      }
      case Comspec::kUnsetAndNoneBeside:
        // A copy of the recorder in a directory of its own, so no command.com stands beside it.
        program = (dir.path() / "record_run").string();
        fs::copy_file(Recorder(), program);
        env.Unset("COMSPEC");
        break;
      case Comspec::kMissing:
        env.Set("COMSPEC", missing);
        break;
    }
    auto run = RunChild(program, "", env);
    auto records = ReadRecords(dir.path() / "record");
    ASSERT_EQ(records.size(), c.records);
    if (c.typed != nullptr) {
      EXPECT_EQ(Value(records[1], "typed"), c.typed);
    }
    std::string errors = c.errors;
    if (size_t at = errors.find('@'); at != std::string::npos) errors.replace(at, 1, missing);
    EXPECT_EQ(run.errors, errors);
  }
}

}  // namespace
