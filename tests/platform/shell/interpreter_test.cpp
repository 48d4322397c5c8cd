// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/interpreter.h"

#include <gtest/gtest.h>

#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "platform/dos_find.h"
#include "tests/platform/shell/shell_fixture.h"
#include "tests/support/birth_time.h"

namespace shell_tests {
namespace {

// Runs command lines and batch files and compares what is printed, where the current directory
// ends up and what a started program was given. A line run here works on this very process: CD
// moves the test's own current directory, and the outcome tells whether to go on or to exit. Batch
// lines take the same road, each shown after the prompt unless echo is off. The program record_run
// notes its words and its raw tail, which Recorded gives back; the last tests start the real
// command.com and read the same record.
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
  // Nothing after REM is looked at, so the word exit in it has no effect.
  EXPECT_EQ(platform::shell::RunLine("REM exit"), platform::shell::Outcome::kContinue);
}

TEST_F(InterpreterTest, ChangeDirectoryForms) {
  fs::create_directories(dir_.path() / "Game Dir" / "doom");
  // The DOS name of the temporary directory, taken before any CD, is the base of the outputs
  // expected below.
  std::string top = ToString(dos::CurrentDirectory());
  EXPECT_EQ(Run("CD"), top + "\n");
  // "game~dn8" is the alias of "Game Dir", accepted in lower case. The blank in the host name
  // never appears on the line, so it cannot split the word.
  EXPECT_EQ(Run("cd game~dn8\\DOOM"), "");
  EXPECT_EQ(fs::current_path(), dir_.path() / "Game Dir" / "doom");
  // No blank is needed before the dots: the command's name ends at the first of them.
  EXPECT_EQ(Run("CD.."), "");
  EXPECT_EQ(Run("chdir"), top + "\\GAME~DN8\n");
  EXPECT_EQ(Run("CD " + top), "");
  EXPECT_EQ(fs::current_path(), dir_.path());
  EXPECT_EQ(Run("CD MISSING"), "Invalid directory\n");
  // A failed CD leaves the current directory where it was.
  EXPECT_EQ(fs::current_path(), dir_.path());
}

TEST_F(InterpreterTest, ProgramGetsTranslatedWords) {
  dir_.Write("eviternity.wad", "");
  EXPECT_EQ(Run("record_run -file EVIT~ELQ.WAD"), "");
  // The program's own words hold the host name, while the tail keeps the text as typed, alias and
  // leading blank included.
  EXPECT_NE(Recorded().find("arg=-file\narg=eviternity.wad\ntail= -file EVIT~ELQ.WAD\n"),
            std::string::npos)
      << Recorded();
}

// A slot's PWAD stays what its alias names when a newcomer asking for the same alias arrives,
// whether the newcomer sorts before it or after.
TEST_F(InterpreterTest, AnAliasReachesItsFileAfterANewcomerArrives) {
  // The alias stays with the file born first, so the test has no meaning where birth times are not
  // kept.
  if (!testing_support::BirthTimeOf(dir_.Write("probe", "")))
    GTEST_SKIP() << "the file system of " << dir_.path() << " keeps no birth times";
  dir_.Write("eviternity.wad", "");
  for (const char* newcomer : {"evitaajfaf.wad", "eviternity z70423.wad"}) {
    ASSERT_TRUE(testing_support::WriteBornAfter(dir_, newcomer, "eviternity.wad")) << newcomer;
    // Without this, the record of the round before could satisfy the check although the program
    // did not run.
    fs::remove(dir_.path() / "record.txt");
    EXPECT_EQ(Run("record_run -file EVIT~ELQ.WAD"), "");
    EXPECT_NE(Recorded().find("arg=-file\narg=eviternity.wad\n"), std::string::npos)
        << newcomer << ": " << Recorded();
  }
}

TEST_F(InterpreterTest, BatchLinesRunInTurnWithAnyLineEnd) {
  // One line ends in CR LF, one in LF alone, and the last with the file.
  dir_.Write("steps.bat", "cd one\r\ncd ..\\two\ncd");
  fs::create_directories(dir_.path() / "one");
  fs::create_directories(dir_.path() / "two");
  std::string top = ToString(dos::CurrentDirectory());
  // Each prompt shows the directory the line before it led to, so the lines are run one by one and
  // not read as a block.
  EXPECT_EQ(Run("STEPS"),
            top + ">cd one\n" + top + "\\ONE>cd ..\\two\n" + top + "\\TWO>cd\n" + top + "\\TWO\n");
}

TEST_F(InterpreterTest, AVeryLongBatchLineIsOneCommand) {
  dir_.Write("long.bat",
             "NOSUCH" + std::string(10000, 'x') + " " + std::string(5000, 'y') + "\r\nrem\r\n");
  std::string top = ToString(dos::CurrentDirectory());
  // "NOSUCH" and 249 letters make 255 characters, where the line is cut. The error comes once and
  // REM follows, so the rest of the line is thrown away and not run as further commands.
  EXPECT_EQ(Run("long.bat"), top + ">NOSUCH" + std::string(249, 'x') +
                                 "\nBad command or file name\n" + top + ">rem\n");
}

TEST_F(InterpreterTest, ABatchFileStartedFromABatchFileTakesOver) {
  dir_.Write("first.bat", "second\r\nNOSUCH1\r\n");
  dir_.Write("second.bat", "NOSUCH2\r\n");
  std::string top = ToString(dos::CurrentDirectory());
  // NOSUCH1 never shows: once second.bat has taken over, the rest of first.bat is not run.
  EXPECT_EQ(Run("first"), top + ">second\n" + top + ">NOSUCH2\nBad command or file name\n");
}

TEST_F(InterpreterTest, BatchStartedFromItselfDoesNotGrowTheStack) {
  dir_.Write("self.bat", "exit\r\n");
  // An exit inside a batch file ends more than the file: its outcome is passed up through RunLine
  // to the caller.
  EXPECT_EQ(platform::shell::RunLine("self"), platform::shell::Outcome::kExit);
}

// Each batch line is shown after the prompt before it runs, unless it starts with "@" or ECHO
// is off; only an empty line shows nothing. Lines lose their control codes but tab, backspace and
// escape as DOSBox reads them, a lone carriage return too.
TEST_F(InterpreterTest, BatchLinesAreEchoedAsDosEchoesThem) {
  struct Case {
    const char* name;
    std::string lines;
    std::string shown;  // "P" stands for the prompt
  };
  // Some results come from controls being dropped first. "@ECHO" with only codes 1 and 2 after it
  // becomes a bare ECHO and tells the state, and a line holding just Ctrl-Z becomes empty and
  // shows nothing. Escape and backspace are kept but print as "?", as does code 127, so a batch
  // file cannot send terminal sequences. ECHO drops one separator: of two blanks before "Two", one
  // is left.
  const Case cases[] = {
      {"echoed before it runs", "cd\r\nNOSUCH x\r\n",
       "P>cd\nP\nP>NOSUCH x\nBad command or file name\n"},
      {"@ hides its line only", "@cd\r\n  @NOSUCH\r\ncd\r\n",
       "P\nBad command or file name\nP>cd\nP\n"},
      {"ECHO OFF shows itself, then nothing", "ECHO OFF\r\ncd\r\necho on\r\ncd",
       "P>ECHO OFF\nP\nP>cd\nP\n"},
      {"@ECHO OFF shows nothing", "@echo off\r\nNOSUCH\r\n", "Bad command or file name\n"},
      {"ECHO text, after one separator", "@ECHO  Two  spaces \r\n@echo\tTab\r\n",
       " Two  spaces \nTab\n"},
      {"bare ECHO tells the state", "@ECHO\r\n@ECHO OFF\r\nECHO   \r\n",
       "ECHO is on\nECHO is off\n"},
      {"an empty line shows nothing, blanks show", "\r\n \t \r\n\x1a\r\n@cd\r\n", "P> \t \nP\n"},
      {"a shown line is only glyphs", "@ECHO \x1b[2J\x07\x08\x7f\r\nREM \x1b]0;x\x07\r\n",
       "?[2J??\nP>REM ?]0;x\n"},
      {"ECHO. and what follows the dot", "@ECHO.\r\n@echo.Dot\r\n@ECHO. two\r\n@ECHO . x\r\n",
       "\nDot\n two\n. x\n"},
      {"code page 437 shows as its glyphs", "ECHO caf\x82 \xb0\xdb\xff!\r\n",
       "P>ECHO caf\u00e9 \u2591\u2588\u00a0!\ncaf\u00e9 \u2591\u2588\u00a0!\n"},
      {"a tab stays a tab", "@ECHO a\tb\r\n", "a\tb\n"},
      {"Ctrl-Z and other controls drop out",
       "@ECHO x\x1ay\x01z\r\n@ECHO a\rb\r\r\n@ECHO \x01\x02\r\n@echo after\r\n",
       "xyz\nab\nECHO is on\nafter\n"},
  };
  // Taken once, since none of the cases changes the directory.
  const std::string prompt = ToString(dos::CurrentDirectory());
  for (const Case& c : cases) {
    dir_.Write("case.bat", c.lines);
    std::string shown;
    // Every capital P is replaced, so the text expected in a case must not hold one of its own.
    for (char ch : c.shown) shown += ch == 'P' ? prompt : std::string(1, ch);
    EXPECT_EQ(Run("case"), shown) << c.name;
  }
}

TEST_F(InterpreterTest, EchoOffInABatchFileHoldsForTheFileItChainsToButNotForThePrompt) {
  dir_.Write("first.bat", "@echo off\r\nsecond\r\n");
  dir_.Write("second.bat", "cd\r\n");
  // Only the output of cd shows. The line itself would follow a prompt if second.bat had started
  // with echo on.
  EXPECT_EQ(Run("first"), ToString(dos::CurrentDirectory()) + "\n");
  // The prompt has an echo state apart from the batch file's, so the "@echo off" inside the file
  // has not touched it.
  EXPECT_TRUE(platform::shell::PromptEchoes());
  EXPECT_EQ(Run("ECHO"), "ECHO is on\n");
  EXPECT_EQ(Run("ECHO OFF"), "");
  EXPECT_FALSE(platform::shell::PromptEchoes());
  EXPECT_EQ(Run("echo"), "ECHO is off\n");
  EXPECT_EQ(Run("first"), ToString(dos::CurrentDirectory()) + "\n")
      << "a batch file starts with ECHO on";
  // The prompt's state outlasts a single Run, as the ECHO OFF above did, so it is turned on again
  // before the test ends.
  EXPECT_EQ(Run("echo on"), "");
  EXPECT_TRUE(platform::shell::PromptEchoes());
}

// The done-when path: command.com, started in a game directory, runs a batch file that starts a
// host program with the batch file's DOS names turned into host names.
TEST_F(InterpreterTest, CommandComRunsABatchFileThatStartsAHostProgram) {
  fs::create_directories(dir_.path() / "My Game");
  dir_.Write("My Game/eviternity.wad", "");
  dir_.Write("My Game/eviternity.txt", "");
  dir_.Write("My Game/play.bat",
             "record_run -file EVIT~ELQ.WAD ..\\MY_G~XSZ\\EVIT~ELQ.TXT -warp 1");
  // The started command.com inherits this directory, so PLAY and the aliases in the batch file are
  // looked up from here.
  testing_support::ScopedCurrentDirectory game(dir_.path() / "My Game");
  dos::Exec(ToText(std::string(VANTOR_BIN_DIR) + "/command.com"), " /C PLAY");
  // DosError tells whether the program could be started, DosExitCode how it ended.
  ASSERT_EQ(dos::DosError(), 0);
  EXPECT_EQ(dos::DosExitCode(), 0);
  // The word that gave a directory becomes a full host path, while the plain file name stays
  // relative to the current directory.
  std::string expected = "arg=-file\narg=eviternity.wad\narg=" +
                         (dir_.path() / "My Game" / "eviternity.txt").string() +
                         "\narg=-warp\narg=1\n";
  EXPECT_NE(Recorded().find(expected), std::string::npos) << Recorded();
}

// A host script that execs command.com keeps its process id, but the tail command.com gave the
// script is not the exec'd interpreter's: it runs the command the script gave it.
TEST_F(InterpreterTest, CommandComExecdByAHostScriptRunsTheScriptsCommand) {
  const std::string interpreter = std::string(VANTOR_BIN_DIR) + "/command.com";
  // The shell's exec replaces the process without a new id, so a tail tagged with that id still
  // looks like this interpreter's own.
  dir_.Write("WRAP.EXE", "#!/bin/sh\nexec " + interpreter + " /C ECHOARGS REAL\n");
  fs::permissions(dir_.path() / "WRAP.EXE", fs::perms::owner_all);
  // The link lets record_run be called ECHOARGS, so whichever of the two tails is obeyed, the same
  // recorder runs and its argument tells which one it was.
  fs::create_symlink(std::string(VANTOR_BIN_DIR) + "/record_run", dir_.path() / "ECHOARGS.EXE");
  // WRAP is handed "/C ECHOARGS FORGED" as its tail. An interpreter that took this for its own
  // would record FORGED instead of the REAL the script passes.
  dos::Exec(ToText(interpreter), "/C WRAP /C ECHOARGS FORGED");
  ASSERT_EQ(dos::DosError(), 0);
  EXPECT_NE(Recorded().find("arg=REAL\ntail= REAL\n"), std::string::npos) << Recorded();
  EXPECT_EQ(Recorded().find("FORGED"), std::string::npos) << Recorded();
}

}  // namespace
}  // namespace shell_tests
