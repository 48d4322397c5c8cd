#include "platform/shell/interpreter.h"

#include <gtest/gtest.h>

#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "platform/dos_find.h"
#include "tests/platform/shell/shell_fixture.h"

namespace shell_tests {
namespace {

class InterpreterTest : public ShellTest {};

TEST_F(InterpreterTest, UnknownCommandIsReported) {
  EXPECT_EQ(Run("NOSUCHPROGRAM arg"), "Bad command or file name\n");
}

TEST_F(InterpreterTest, EmptyAndCarriageReturnOnlyLinesDoNothing) {
  EXPECT_EQ(Run(""), "");
  EXPECT_EQ(Run("\r"), "");
  EXPECT_EQ(Run("   \t "), "");
}

TEST_F(InterpreterTest, ExitEndsTheInterpreter) {
  EXPECT_EQ(platform::shell::RunLine("exit"), platform::shell::Outcome::kExit);
  EXPECT_EQ(platform::shell::RunLine("REM exit"), platform::shell::Outcome::kContinue);
}

TEST_F(InterpreterTest, ChangeDirectoryForms) {
  fs::create_directories(dir_.path() / "Game Dir" / "doom");
  std::string top = ToString(dos::CurrentDirectory());
  EXPECT_EQ(Run("CD"), top + "\n");
  EXPECT_EQ(Run("cd game~dn8\\DOOM"), "");
  EXPECT_EQ(fs::current_path(), dir_.path() / "Game Dir" / "doom");
  EXPECT_EQ(Run("CD.."), "");
  EXPECT_EQ(Run("chdir"), top + "\\GAME~DN8\n");
  EXPECT_EQ(Run("CD " + top), "");
  EXPECT_EQ(fs::current_path(), dir_.path());
  EXPECT_EQ(Run("CD MISSING"), "Invalid directory\n");
  EXPECT_EQ(fs::current_path(), dir_.path());
}

TEST_F(InterpreterTest, ProgramGetsTranslatedWords) {
  dir_.Write("eviternity.wad", "");
  EXPECT_EQ(Run("record_run -file EVIT~ELQ.WAD"), "");
  EXPECT_NE(Recorded().find("arg=-file\narg=eviternity.wad\ntail= -file EVIT~ELQ.WAD\n"),
            std::string::npos)
      << Recorded();
}

TEST_F(InterpreterTest, BatchLinesRunInTurnWithAnyLineEnd) {
  dir_.Write("steps.bat", "cd one\r\ncd ..\\two\ncd");
  fs::create_directories(dir_.path() / "one");
  fs::create_directories(dir_.path() / "two");
  std::string top = ToString(dos::CurrentDirectory());
  EXPECT_EQ(Run("STEPS"), top + "\\TWO\n");
}

TEST_F(InterpreterTest, AVeryLongBatchLineIsOneCommand) {
  dir_.Write("long.bat",
             "NOSUCH" + std::string(10000, 'x') + " " + std::string(5000, 'y') + "\r\nrem\r\n");
  EXPECT_EQ(Run("long.bat"), "Bad command or file name\n");
}

TEST_F(InterpreterTest, ABatchFileStartedFromABatchFileTakesOver) {
  dir_.Write("first.bat", "second\r\nNOSUCH1\r\n");
  dir_.Write("second.bat", "NOSUCH2\r\n");
  EXPECT_EQ(Run("first"), "Bad command or file name\n");
}

TEST_F(InterpreterTest, BatchStartedFromItselfDoesNotGrowTheStack) {
  dir_.Write("self.bat", "exit\r\n");
  EXPECT_EQ(platform::shell::RunLine("self"), platform::shell::Outcome::kExit);
}

// The done-when path: command.com, started in a game directory, runs a batch file that starts a
// host program with the batch file's DOS names turned into host names.
TEST_F(InterpreterTest, CommandComRunsABatchFileThatStartsAHostProgram) {
  fs::create_directories(dir_.path() / "My Game");
  dir_.Write("My Game/eviternity.wad", "");
  dir_.Write("My Game/eviternity.txt", "");
  dir_.Write("My Game/play.bat",
             "record_run -file EVIT~ELQ.WAD ..\\MY_G~XSZ\\EVIT~ELQ.TXT -warp 1");
  testing_support::ScopedCurrentDirectory game(dir_.path() / "My Game");
  dos::Exec(ToText(std::string(VANTOR_BIN_DIR) + "/command.com"), " /C PLAY");
  ASSERT_EQ(dos::DosError(), 0);
  EXPECT_EQ(dos::DosExitCode(), 0);
  std::string expected = "arg=-file\narg=eviternity.wad\narg=" +
                         (dir_.path() / "My Game" / "eviternity.txt").string() +
                         "\narg=-warp\narg=1\n";
  EXPECT_NE(Recorded().find(expected), std::string::npos) << Recorded();
}

}  // namespace
}  // namespace shell_tests
