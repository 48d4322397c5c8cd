// The launcher scripts run by /bin/sh: paths that a shell would take apart reach the engine
// whole, and so does every word of the caller.
#include "host_setup/launcher_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/host_setup/setup_fixture.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using host_setup_testing::SetupTest;
using testing_support::Environment;
using testing_support::ReadRecords;
using testing_support::RunArguments;
using testing_support::Values;

TEST(LauncherScript, ReadsBackTheProgramItStartsAndOnlyFromOurScripts) {
  const std::string awkward = "/opt/it's a $HOME `date` \\ \"dir\"/chocolate-doom";
  EXPECT_EQ(host_setup::LaunchedProgram(host_setup::LauncherScript(awkward, "/x.wad").value()), awkward);
  EXPECT_EQ(host_setup::LauncherScript("/a\nb", "/x.wad"), std::nullopt);
  EXPECT_EQ(host_setup::LauncherScript("/a", "/x\n.wad"), std::nullopt);
  for (const char* foreign : {"", "#!/bin/sh\nexec '/usr/games/chocolate-doom' \"$@\"\n",
                              "#!/bin/sh\n# Written by vantor-setup; it passes every word on "
                              "unchanged.\nexec /unquoted \"$@\"\n"})
    EXPECT_EQ(host_setup::LaunchedProgram(foreign), std::nullopt) << foreign;
}

class AwkwardPaths : public SetupTest {};

TEST_F(AwkwardPaths, ReachTheEngineWholeWithTheCallersWords) {
  const fs::path strange = root.path() / "it's a $HOME `touch hit` dir";
  fs::create_directories(strange);
  request.places.programs = {strange};
  fs::copy_file(testing_support::Recorder(), strange / "chocolate-doom");
  fs::copy_file(testing_support::Recorder(), strange / "chocolate-doom-setup");
  const fs::path iwad = strange / "my $1 'iwad'.wad";
  root.Write(fs::relative(iwad, root.path()).string(), host_setup_testing::WadBytes("IWAD", {"E1M1"}));
  ASSERT_EQ(Run({"--iwad=" + iwad.string()}), 0);
  const fs::path record = root.path() / "record";
  Environment env;
  env.Set("RECORD_FILE", record.string());
  for (const char* script : {"DOOM_O.EXE", "SETUP.EXE"}) {
    SCOPED_TRACE(script);
    fs::remove(record);
    RunArguments({Game(script).string(), "-file", "a b.wad", "$HOME", "`x`", "'"}, env);
    auto records = ReadRecords(record);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Values(records[0], "arg"),
              (std::vector<std::string>{"-iwad", iwad.string(), "-file", "a b.wad", "$HOME", "`x`",
                                        "'"}));
  }
  EXPECT_FALSE(fs::exists(root.path() / "hit")) << "nothing of a path ran as a command";
}

TEST_F(AwkwardPaths, APathWithANewlineIsRefused) {
  const fs::path strange = root.path() / "two\nlines";
  fs::create_directories(strange);
  request.places.programs = {strange};
  fs::copy_file(testing_support::Recorder(), strange / "chocolate-doom");
  InstallIwad("doom.wad", {"E1M1"});
  EXPECT_EQ(Run(), 1);
  EXPECT_FALSE(fs::exists(Game(""))) << "nothing changed";
}

}  // namespace
