// SPDX-License-Identifier: GPL-2.0-or-later
// vantor's --help and --version, run as a script would run them: no terminal at all.
#include "frontend/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "frontend/start_up.h"
#include "platform/base/version.h"
#include "tests/support/without_terminal.h"

namespace {

using testing_support::RunWithoutTerminal;

const std::string kVantor = VANTOR_BIN_DIR "/vantor";

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputWithoutATerminal) {
  struct Case {
    std::vector<std::string> argv;
    std::string starts, holds;
  };
  const Case cases[] = {
      {{kVantor, "--version"}, "VANTOR v1.1\n", ""},
      {{kVantor, "--help"}, "VANTOR v1.1\n", "Usage: vantor\n"},
      {{kVantor, "--help", "--version", "anything"}, "VANTOR v1.1\n", "Usage: vantor\n"},
  };
  for (const Case& c : cases) {
    const testing_support::PipedRun run = RunWithoutTerminal(c.argv);
    SCOPED_TRACE(c.argv[1]);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_TRUE(run.out.starts_with(c.starts)) << run.out;
    EXPECT_NE(run.out.find(c.holds), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(RunWithoutTerminal({kVantor, "--version"}).out, "VANTOR v1.1\n");
}

// Only those two words are read; anything else still starts the front-end, which needs a
// terminal.
// A line of 80 characters or more wraps, or leaves the cursor past the edge, in a terminal of 80.
TEST(CommandLine, HelpFitsAnEightyColumnTerminal) {
  const std::string help = RunWithoutTerminal({kVantor, "--help"}).out;
  ASSERT_FALSE(help.empty());
  size_t start = 0;
  for (size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
    EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_EQ(start, help.size()) << "the text ends with a line end";
}

TEST(CommandLine, OtherWordsAreIgnored) {
  for (const char* word : {"--HELP", "-h", "/?", "help", "--versions"}) {
    EXPECT_EQ(CommandLineAnswer(Text(word)), std::nullopt) << word;
    const testing_support::PipedRun run = RunWithoutTerminal({kVantor, word});
    ASSERT_TRUE(WIFEXITED(run.status)) << word;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << word;
    EXPECT_EQ(run.out, "") << word;
  }
}

TEST(CommandLine, TheVersionIsTheOneTheBannerShows) {
  std::string shown;
  for (unsigned i = 0; i < Banner.size(); ++i)
    if (Banner[i] >= 32) shown += static_cast<char>(Banner[i]);
  EXPECT_EQ(shown, platform::kVersion);
}

}  // namespace
