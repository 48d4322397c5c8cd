// SPDX-License-Identifier: GPL-2.0-or-later
// The launcher scripts run by /bin/sh and vantor-engine: paths that a shell would take apart
// reach the engine whole, and so does every word of the caller.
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

// Checks that launcher scripts carry paths and words through /bin/sh unaltered, first as text and
// then by running them. The first test writes scripts with LauncherScript and reads them back with
// LaunchedProgram and MadeIwadLink. The fixture tests run the whole set-up on directories with
// awkward names, with the recorder copied in as the engine. Each must put its programs directory
// into request before it calls Run, because Run works from that request.
TEST(LauncherScript, ReadsBackTheProgramItStartsAndOnlyFromOurScripts) {
  // An apostrophe ends a single-quoted shell word, so both paths carry one. The other signs here
  // would be expanded or dropped outside single quotes.
  const std::string awkward = "/opt/it's a $HOME `date` \\ \"dir\"/chocolate-doom";
  const std::string starter = "/usr/lib/it's/vantor-engine";
  for (const char* link : {"", "DOOM2.WAD"}) {
    const std::string script = host_setup::LauncherScript(starter, awkward, link).value();
    EXPECT_EQ(host_setup::LaunchedProgram(script), awkward) << link;
    // For the empty link both nullopt and an empty string pass, since value_or turns the first
    // into the second.
    EXPECT_EQ(host_setup::MadeIwadLink(script).value_or(""), link);
  }
  // This form starts the engine directly, with no starter before it and the IWAD given by -iwad.
  // It still reads as ours, but no link is found in it.
  const std::string before =
      "#!/bin/sh\n# Written by vantor-setup; it passes every word on unchanged.\nexec "
      "'/usr/games/crispy-doom' -iwad '/x.wad' \"$@\"\n";
  EXPECT_EQ(host_setup::LaunchedProgram(before), "/usr/games/crispy-doom")
      << "a script set up before";
  EXPECT_EQ(host_setup::MadeIwadLink(before), std::nullopt);
  // A line end in the starter, the engine or the link name gives no script at all.
  EXPECT_EQ(host_setup::LauncherScript("/a\nb", "/x", ""), std::nullopt);
  EXPECT_EQ(host_setup::LauncherScript("/a", "/x\n", ""), std::nullopt);
  EXPECT_EQ(host_setup::LauncherScript("/a", "/x", "DOOM.WAD\n"), std::nullopt);
  // The second text lacks the marker comment; the third has it, but its program is not quoted.
  for (const char* foreign : {"", "#!/bin/sh\nexec '/usr/games/chocolate-doom' \"$@\"\n",
                              "#!/bin/sh\n# Written by vantor-setup; it passes every word on "
                              "unchanged.\nexec /unquoted \"$@\"\n"})
    EXPECT_EQ(host_setup::LaunchedProgram(foreign), std::nullopt) << foreign;
}

class AwkwardPaths : public SetupTest {};

TEST_F(AwkwardPaths, ReachTheEngineWholeWithTheCallersWords) {
  const fs::path strange = root.path() / "it's a $HOME `touch hit` dir";
  fs::create_directories(strange);
  // Replaces the fixture's own list, so the engine is searched for under the awkward path.
  request.places.programs = {strange};
  fs::copy_file(testing_support::Recorder(), strange / "chocolate-doom");
  fs::copy_file(testing_support::Recorder(), strange / "chocolate-doom-setup");
  // In a shell $1 would stand for the script's first word, which is -file below.
  const fs::path iwad = strange / "my $1 'iwad'.wad";
  root.Write(fs::relative(iwad, root.path()).string(),
             host_setup_testing::WadBytes("IWAD", {"E1M1"}));
  ASSERT_EQ(Run({"--iwad=" + iwad.string()}), 0);
  const fs::path record = root.path() / "record";
  Environment env;
  env.Set("RECORD_FILE", record.string()).Set("SDL_VIDEODRIVER", "dummy");
  testing_support::ScopedCurrentDirectory inGame(Game(""));
  // The engine is expected to get the path with links resolved.
  const std::string realIwad = fs::canonical(iwad).string();
  const std::vector<std::string> words = {"-file", "a b.wad", "$HOME", "`x`", "'"};
  struct Case {
    const char* script;
    std::vector<std::string> head;  // what vantor-engine puts before the caller's words
  };
  for (const Case& c : {Case{"DOOM_O.EXE", {"-iwad", realIwad, "-dehlump"}},
                        Case{"SETUP.EXE", {"-iwad", realIwad}}}) {
    SCOPED_TRACE(c.script);
    // Removed before each start, so that the one record read below comes from this script.
    fs::remove(record);
    std::vector<std::string> arguments = {Game(c.script).string()};
    arguments.insert(arguments.end(), words.begin(), words.end());
    RunArguments(arguments, env);
    auto records = ReadRecords(record);
    ASSERT_EQ(records.size(), 1u);
    std::vector<std::string> expected = c.head;
    expected.insert(expected.end(), words.begin(), words.end());
    EXPECT_EQ(Values(records[0], "arg"), expected);
  }
  EXPECT_FALSE(fs::exists(root.path() / "hit")) << "nothing of a path ran as a command";
}

TEST_F(AwkwardPaths, APathWithANewlineIsRefused) {
  const fs::path strange = root.path() / "two\nlines";
  fs::create_directories(strange);
  request.places.programs = {strange};
  fs::copy_file(testing_support::Recorder(), strange / "chocolate-doom");
  // The IWAD is a good one, which leaves the directory's name as the reason for the refusal.
  InstallIwad("doom.wad", {"E1M1"});
  EXPECT_EQ(Run(), 1);
  EXPECT_FALSE(fs::exists(Game(""))) << "nothing changed";
}

}  // namespace
