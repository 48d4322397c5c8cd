// SPDX-License-Identifier: GPL-2.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/dos_files.h"
#include "tests/platform/shell/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/without_terminal.h"

namespace shell_tests {
namespace {

// The interpreter's standard input taken from a file of the test's own while it lives.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(const fs::path& file)
      : saved_(dup(STDIN_FILENO)), file_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    dup2(file_, STDIN_FILENO);
  }
  ~StandardInputFrom() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
    close(file_);
  }
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  int saved_;
  int file_;
};

class SessionTest : public ShellTest {
 protected:
  // Runs command.com on the input, with the recorder leaving `leave` each time it runs.
  testing_support::ChildRun RunInterpreter(const std::string& input, const std::string& leave) {
    StandardInputFrom in(dir_.Write("input.txt", input));
    testing_support::Environment environment;
    environment.Set("PATH", std::string(VANTOR_BIN_DIR) + ":/usr/bin:/bin")
        .Set("RECORD_FILE", (dir_.path() / "record.txt").string())
        .Set("RECORD_LEAVE", leave);
    testing::internal::CaptureStdout();
    testing_support::ChildRun run =
        testing_support::RunChild(VANTOR_BIN_DIR "/command.com", "", environment);
    shown_ = testing::internal::GetCapturedStdout();
    return run;
  }
  std::string shown_;  // what the interpreter printed
};

// Keystrokes a program left without Enter begin the next line; when the input ends before that
// line does, they stay in the buffer and go back to whoever started the interpreter.
TEST_F(SessionTest, AnUnfinishedTypedLineIsHandedOnWhenTheInputEnds) {
  testing_support::ChildRun run = RunInterpreter("record_run\n", "abc");
  EXPECT_EQ(run.result.dosError, 0);
  EXPECT_EQ(testing_support::Typed(run.keys), "abc");
}

TEST_F(SessionTest, AnUnfinishedTypedLineBeginsTheUsersNextLine) {
  RunInterpreter("record_run\n_run second\n", "record");
  EXPECT_NE(shown_.find(">record"), std::string::npos) << shown_;
  EXPECT_NE(Recorded().find("arg=second"), std::string::npos) << Recorded();
}

// The stub leaves an Enter when the game ends: nothing to run, so it shows no prompt of its own,
// and the user sees one fresh prompt after the game.
TEST_F(SessionTest, ALeftLineWithNothingToRunShowsNoPrompt) {
  const std::string prompt = ToString(dos::CurrentDirectory()) + ">";
  for (const char* leave : {"|", " \t|", "||CD|"}) {
    RunInterpreter("record_run\nexit\n", leave);
    std::string expected = prompt + prompt;
    if (std::string(leave).find("CD") != std::string::npos)
      expected += "CD\n" + ToString(dos::CurrentDirectory()) + "\n" + prompt;
    EXPECT_EQ(shown_, expected) << leave;
  }
}

TEST_F(SessionTest, EchoOffAtThePromptHidesIt) {
  const std::string prompt = ToString(dos::CurrentDirectory()) + ">";
  RunInterpreter("echo off\nrem\nECHO\necho on\nexit\n", "");
  EXPECT_EQ(shown_, prompt + "ECHO is off\n" + prompt);
}

// DOS keeps the current directory in 79 characters; deeper, the prompt cannot tell it.
TEST_F(SessionTest, ADirectoryTooDeepToTellIsSaidOnceAndThePromptIsBare) {
  fs::path deep = dir_.path();
  for (int level = 0; level < 9; ++level) deep /= "ABCDEFGH";
  fs::create_directories(deep);
  testing_support::ScopedCurrentDirectory inside(deep);
  ASSERT_TRUE(dos::CurrentDirectoryTooLong());
  RunInterpreter("rem\nrem\n", "");
  EXPECT_EQ(shown_, "The current directory's name is longer than 79 characters.\n>>>\n");
}

TEST_F(SessionTest, SlashQuestionMarkShowsTheUsageWithoutATerminal) {
  const testing_support::PipedRun run =
      testing_support::RunWithoutTerminal({VANTOR_BIN_DIR "/command.com", "/?"});
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  EXPECT_TRUE(run.out.starts_with("VANTOR v1.1 command interpreter\n")) << run.out;
  EXPECT_NE(run.out.find("COMMAND.COM [/C line]"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

struct StatusCase {
  const char* line;
  int status;
  const char* errors;
};

// A script or a launcher above must tell a played game from one that failed or never ran.
TEST_F(SessionTest, SlashCEndsWithTheStatusOfItsLine) {
  dir_.Write("GAME.BAT", "@ECHO OFF\r\nrecord_run\r\n");
  dir_.Write("BROKEN.EXE", "#!/no/such/interpreter\n");
  fs::permissions(dir_.path() / "BROKEN.EXE", fs::perms::owner_all);
  const std::string broken =
      "Cannot start \"" + (dir_.path() / "BROKEN.EXE").string() + "\": file not found.\n";
  const StatusCase cases[] = {
      {"record_run", 3, ""},           {"GAME", 3, ""},
      {"REM record_run", 0, ""},       {"NOSUCHPROGRAM", 127, ""},
      {"BROKEN", 127, broken.c_str()},
  };
  testing_support::Environment environment;
  environment.Set("PATH", std::string(VANTOR_BIN_DIR) + ":/usr/bin:/bin")
      .Set("RECORD_FILE", (dir_.path() / "record.txt").string())
      .Set("RECORD_EXIT", "3");
  for (const StatusCase& c : cases) {
    testing::internal::CaptureStdout();
    auto run = testing_support::RunChild(VANTOR_BIN_DIR "/command.com", std::string("/C ") + c.line,
                                         environment);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.result.exitCode, c.status) << c.line;
    EXPECT_EQ(run.errors, c.errors) << c.line;
  }
}

}  // namespace
}  // namespace shell_tests
