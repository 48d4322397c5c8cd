// SPDX-License-Identifier: GPL-2.0-or-later
// The built stub, run as DOOM.EXE with COMSPEC naming the recording program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stub/stored_field.h"
#include "tests/stub/command_tail_cases.h"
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
  EXPECT_LE(fs::file_size(VANTOR_BIN_DIR "/../installed/vantor2"), kStubBudget);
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

TEST_F(StubProgramTest, PassesTheNamesAndItsArgumentsOn) {
  for (const stub_testing::TailCase& c : stub_testing::TailCases()) {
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

struct StatusCase {
  const char* name;
  const char* comspec;  // nullptr: COMSPEC unset
  const char* exitCode;
  int status;
  std::string errors;
};

// A failed game or a game never started must be told apart from a played one: the interpreter's
// status goes on, and a refusal is never 0.
TEST_F(StubProgramTest, EndsWithTheInterpretersStatusOrARefusal) {
  const std::string missing = (game.path() / "missing.com").string();
  const StatusCase cases[] = {
      {"game played", "", "0", 0, ""},
      {"game failed", "", "9", 9, ""},
      {"COMSPEC names nothing", "missing.com", "0", 127,
       "Cannot start \"" + missing + "\": file not found.\n"},
  };
  for (const StatusCase& c : cases) {
    env.Set("COMSPEC", *c.comspec == '\0' ? Recorder() : (game.path() / c.comspec).string());
    env.Set("RECORD_EXIT", c.exitCode);
    auto run = RunChild(stub.string(), "", env);
    EXPECT_EQ(run.result.exitCode, c.status) << c.name;
    EXPECT_EQ(run.errors, c.errors) << c.name;
  }
}

// With COMSPEC unset and no command.com beside it or along PATH, as after a plain shell's
// "./DOOM.EXE" in a game directory of the package.
TEST_F(StubProgramTest, FindsTheInstalledInterpreterLast) {
  env.Unset("COMSPEC").Set("RECORD_EXIT", "5");
  fs::create_directories(game.path() / "empty");
  fs::create_symlink(Recorder(), game.path() / "DOOM_O.EXE");
  testing_support::ScopedCurrentDirectory inGame(game.path());
  // The build tree's launcher names the build's own command.com, which runs Doom_O here.
  auto run = RunChild(stub.string(), "", env);
  EXPECT_EQ(run.result.exitCode, 5);
  EXPECT_EQ(Value(Recorded(), "arg"), "-file");
}

TEST_F(StubProgramTest, NamesWhereItLookedWhenNoInterpreterIsFound) {
  const std::string installed = "/usr/local/bin/command.com";
  if (fs::exists(installed)) GTEST_SKIP() << installed << " is there";
  // The launcher to be installed names the default prefix's command.com.
  fs::copy_file(VANTOR_BIN_DIR "/../installed/vantor2", stub, fs::copy_options::overwrite_existing);
  env.Unset("COMSPEC");
  auto run = RunChild(stub.string(), "", env);
  EXPECT_EQ(run.result.exitCode, 127);
  EXPECT_EQ(run.errors,
            "Cannot start command.com: none named by COMSPEC, beside this program, along PATH or "
            "at \"" +
                installed + "\".\n");
}

struct SignalCase {
  int signal;
  const char* name;
};
const SignalCase kSignals[] = {
    {9, "SIGKILL"},  {15, "SIGTERM"},  {11, "SIGSEGV"},
    {10, "SIGUSR1"}, {34, "SIGRTMIN"}, {40, "SIGRTMIN+6"},
};

// A game that never starts must not go unexplained: an interpreter killed (say, inside execve
// under a small address-space limit) gets a line as a failed start does.
TEST_F(StubProgramTest, SaysWhenItsChildIsEndedByASignal) {
  const std::string quoted = "\"" + Recorder() + "\"";
  for (const SignalCase& c : kSignals) {
    env.Set("RECORD_RAISE", std::to_string(c.signal));
    auto run = RunChild(stub.string(), "", env);
    EXPECT_EQ(run.errors,
              quoted + " ended by signal " + std::to_string(c.signal) + " (" + c.name + ")\n")
        << c.name;
    EXPECT_EQ(run.result.exitCode, 128 + c.signal) << c.name;
    EXPECT_EQ(run.result.signal, 0) << c.name;
  }
}

// The game itself killed under the real command.com: its one line, and the status both pass on.
TEST_F(StubProgramTest, PassesOnTheGamesDeathBySignalWithOneLine) {
  const std::string commandCom = VANTOR_BIN_DIR "/command.com";
  env.Set("COMSPEC", commandCom);
  fs::create_symlink(Recorder(), game.path() / "DOOM_O.EXE");
  testing_support::ScopedCurrentDirectory inGame(game.path());
  const std::string line = "\"" + (game.path() / "DOOM_O.EXE").string() + "\" ended by signal ";
  for (const SignalCase& c : kSignals) {
    env.Set("RECORD_RAISE", std::to_string(c.signal));
    const std::string expected = line + std::to_string(c.signal) + " (" + c.name + ")\n";
    auto direct = RunChild(commandCom, "/C DOOM_O", env);
    EXPECT_EQ(direct.errors, expected) << c.name;
    EXPECT_EQ(direct.result.exitCode, 128 + c.signal) << c.name;
    auto stubbed = RunChild(stub.string(), "", env);
    EXPECT_EQ(stubbed.errors, expected) << c.name;
    EXPECT_EQ(stubbed.result.exitCode, 128 + c.signal) << c.name;
  }
}

}  // namespace
