// The built stub, run as DOOM.EXE with COMSPEC naming the recording program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stub/stored_field.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Environment;
using testing_support::ReadRecords;
using testing_support::Recorder;
using testing_support::RunChild;
using testing_support::TempDir;
using testing_support::Typed;
using testing_support::Value;
using testing_support::Values;

const std::string kStub = VANTOR_BIN_DIR "/vantor2";

class StubProgramTest : public testing::Test {
 protected:
  StubProgramTest() {
    fs::copy_file(kStub, stub);
    env.Set("COMSPEC", Recorder()).Set("RECORD_FILE", (game.path() / "record").string());
    env.Set("TMPDIR", game.path().string()).Set("PATH", (game.path() / "empty").string());
  }
  // Puts names into slots 1, 2, ... of the installed stub's field, as an editor might.
  void StoreNames(const std::vector<std::string>& names) {
    std::fstream file(stub, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(kFirstCellOffset);
    file << std::string(kStoredFieldLength, ' ');
    for (unsigned slot = 0; slot < names.size(); ++slot) {
      file.seekp(kFirstCellOffset + slot * kSlotCellSize);
      file << names[slot];
    }
  }
  testing_support::Record Recorded() {
    auto records = ReadRecords(game.path() / "record");
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? testing_support::Record{} : records.front();
  }
  TempDir game;
  fs::path stub = game.path() / "DOOM.EXE";
  Environment env;
};

// The stub's file budget, with room for what is still to come; the front-end takes a DOOM.EXE
// of up to StubSizeLimit bytes.
constexpr size_t kStubBudget = 8192;

TEST_F(StubProgramTest, StaysWithinItsBudgetAndHoldsTheDeliveredFieldAtOffset144) {
  std::string bytes = game.Read("DOOM.EXE");
  ASSERT_GE(bytes.size(), static_cast<size_t>(kStoredFieldEnd));
  EXPECT_LE(bytes.size(), kStubBudget);
  StoredField delivered = DeliveredField();
  EXPECT_EQ(bytes.substr(kStoredFieldOffset, sizeof delivered.bytes),
            std::string(reinterpret_cast<const char*>(delivered.bytes), sizeof delivered.bytes));
}

TEST_F(StubProgramTest, RunsTheInterpreterWithTheDeliveredName) {
  auto run = RunChild(stub.string(), "", env);
  EXPECT_EQ(run.result.dosError, 0);
  auto record = Recorded();
  EXPECT_EQ(Values(record, "arg"),
            (std::vector<std::string>{"/C", "Doom_O", "-file", "SAMPLE01.WAD"}));
  EXPECT_EQ(Value(record, "tail"), "/C Doom_O -file SAMPLE01.WAD ");
  EXPECT_EQ(Value(record, "tagged"), "1");
}

struct RunCase {
  const char* name;
  std::vector<std::string> slots;
  std::string stubTail;
  std::string expected;
};

TEST_F(StubProgramTest, PassesTheNamesAndItsArgumentsOn) {
  const RunCase cases[] = {
      {"names in slots 1 and 2",
       {"A.WAD", "DOOM2X.WAD"},
       "",
       "/C Doom_O -file A.WAD        DOOM2X.WAD "},
      {"slot 1 empty", {"", "B.WAD"}, "", "/C Doom_O -file B.WAD "},
      {"all empty with arguments", {}, "-warp 1 1", "/C Doom_O -file  -warp 1 1"},
      {"tabs and runs of spaces, case kept",
       {"c.wad"},
       " -SkiLL\t\t4    -nomusic ",
       "/C Doom_O -file c.wad -SkiLL 4 -nomusic"},
      {"odd bytes in the field",
       {"\x01\x7f\xff", "", "", "", "", "", "", "", "LAST.WAD"},
       "",
       "/C Doom_O -file \x01\x7f\xff" + std::string(10 + 13 * 7, ' ') + "LAST.WAD "},
  };
  for (const RunCase& c : cases) {
    fs::remove(game.path() / "record");
    StoreNames(c.slots);
    auto run = RunChild(stub.string(), c.stubTail, env);
    EXPECT_EQ(Value(Recorded(), "tail"), c.expected) << c.name;
    EXPECT_EQ(run.result.exitCode, 0) << c.name;
  }
}

TEST_F(StubProgramTest, CutsHundredsOfArgumentsFromAHostProgramAt255Characters) {
  // timeout starts the stub as its own child, so the stub is not the one our tag names.
  std::vector<std::string> argv = {"/usr/bin/timeout", "60", stub.string()};
  for (int i = 0; i < 300; ++i) argv.push_back("-a" + std::to_string(i));
  auto run = testing_support::RunArguments(argv, env);
  EXPECT_EQ(run.result.exitCode, 0);
  std::string tail = Value(Recorded(), "tail");
  EXPECT_EQ(tail.size(), 255u);
  EXPECT_EQ(tail.substr(0, 40), "/C Doom_O -file SAMPLE01.WAD -a0 -a1 -a2");
}

TEST_F(StubProgramTest, LeavesItsEnterForItsStarterAfterTheGame) {
  env.Set("RECORD_LEAVE", "SETUP|");
  KeyboardBuffer starter;
  starter.Store('x');
  auto run = RunChild(stub.string(), "", env, starter);
  // The Enter waited in the stub's own buffer: the interpreter's child never saw it.
  EXPECT_EQ(Value(Recorded(), "typed"), "<none>");
  EXPECT_EQ(Typed(run.keys), "x|SETUP|");
}

TEST_F(StubProgramTest, EndsWithZeroWhateverHappened) {
  env.Set("RECORD_EXIT", "9");
  EXPECT_EQ(RunChild(stub.string(), "", env).result.exitCode, 0);
  env.Set("COMSPEC", (game.path() / "missing.com").string());
  auto missing = RunChild(stub.string(), "", env);
  EXPECT_EQ(missing.result.exitCode, 0);
  EXPECT_EQ(missing.errors,
            "Cannot start \"" + (game.path() / "missing.com").string() + "\": file not found.\n");
  env.Unset("COMSPEC");
  auto unset = RunChild(stub.string(), "", env);
  EXPECT_EQ(unset.result.exitCode, 0);
  EXPECT_EQ(unset.errors, "Cannot start \"\": no program named.\n");
}

struct SignalCase {
  const char* raise;  // RECORD_RAISE, nullptr for a plain exit
  std::string line;
};

// A game that never starts must not go unexplained: an interpreter killed (say, inside execve
// under a small address-space limit) gets a line as a failed start does.
TEST_F(StubProgramTest, SaysWhenItsChildIsEndedByASignal) {
  const std::string quoted = "\"" + Recorder() + "\"";
  const SignalCase cases[] = {
      {"9", quoted + " ended by signal 9\n"},
      {"15", quoted + " ended by signal 15\n"},
      {"10", quoted + " ended by signal 10\n"},
      {nullptr, ""},
  };
  for (const SignalCase& c : cases) {
    if (c.raise != nullptr)
      env.Set("RECORD_RAISE", c.raise);
    else
      env.Unset("RECORD_RAISE");
    auto run = RunChild(stub.string(), "", env);
    EXPECT_EQ(run.errors, c.line) << (c.raise ? c.raise : "exit");
    EXPECT_EQ(run.result.exitCode, 0) << (c.raise ? c.raise : "exit");
    EXPECT_EQ(run.result.signal, 0) << (c.raise ? c.raise : "exit");
  }
}

}  // namespace
