// SPDX-License-Identifier: GPL-2.0-or-later
// The vantor-setup program itself: its options in both spellings, and the launcher and SerSetUp
// taken from beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_setup/launcher_script.h"
#include "tests/host_setup/setup_fixture.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using host_setup_testing::FileBytes;
using host_setup_testing::SetupTest;

// Runs the built vantor-setup as a child process and checks its exit status and the game directory
// it leaves. RunProgram puts the program's path before the arguments and sets PATH to the
// fixture's games directory in place of the host's. Programs and IWADs therefore have to be
// installed through the fixture before the run.
class SetupProgram : public SetupTest {
 protected:
  int RunProgram(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VANTOR_BIN_DIR "/vantor-setup");
    testing_support::Environment env;
    env.Set("PATH", (root.path() / "games").string());
    return testing_support::RunArguments(arguments, env).result.exitCode;
  }
};

TEST_F(SetupProgram, TakesItsOptionsInBothSpellings) {
  const fs::path engine = InstallProgram("crispy-doom");
  const fs::path iwad = InstallIwad("tnt.wad", {"MAP01"});
  const std::vector<std::vector<std::string>> spellings = {
      {"--engine", engine.string(), "--iwad", iwad.string(), Game("").string()},
      {"--engine=" + engine.string(), "--iwad=" + iwad.string(), Game("").string()},
  };
  for (const auto& arguments : spellings) {
    // Without this the second spelling could pass on the files that the first one left.
    fs::remove_all(Game(""));
    ASSERT_EQ(RunProgram(arguments), 0) << arguments[0];
    // The script names the starter by its resolved path, so the build directory is resolved here
    // too.
    EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")),
              host_setup::LauncherScript((fs::canonical(VANTOR_BIN_DIR) / "vantor-engine").string(),
                                         engine.string(), "TNT.WAD")
                  .value());
    // The link gets an upper-case DOS name, while its target keeps the host's spelling.
    EXPECT_EQ(fs::read_symlink(Game("TNT.WAD")), iwad);
    EXPECT_EQ(FileBytes(Game("DOOM.EXE")), host_setup_testing::NewLauncher());
    EXPECT_EQ(fs::read_symlink(Game("SERSETUP.EXE")),
              fs::canonical(VANTOR_BIN_DIR) / "vantor-sersetup");
  }
}

TEST_F(SetupProgram, WrongArgumentsChangeNothing) {
  // An unknown option, a second directory, and an option without its value.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--frobnicate", Game("").string()},
        {Game("").string(), "second-directory"},
        {"--engine"}}) {
    EXPECT_EQ(RunProgram(arguments), 2) << arguments[0];
    // The fixture does not create the game directory, so finding it would mean that the program
    // did.
    EXPECT_FALSE(fs::exists(Game("")));
  }
  EXPECT_EQ(RunProgram({"--help"}), 0);
}

}  // namespace
