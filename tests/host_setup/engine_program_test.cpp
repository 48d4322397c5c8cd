// SPDX-License-Identifier: GPL-2.0-or-later
// vantor-engine as DOOM_O.EXE and SETUP.EXE exec it: a recording stand-in engine shows what it
// was started with, or that it was not started at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host_setup/setup_fixture.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using host_setup_testing::WadBytes;
using testing_support::Environment;
using testing_support::ReadRecords;
using testing_support::RunArguments;
using testing_support::Values;
using Words = std::vector<std::string>;

const std::string kNoDisplay =
    "No display for the game: run it in a desktop session, or on a Linux console\n";

fs::path Made(const fs::path& directory) {
  fs::create_directories(directory);
  return directory;
}

class EngineProgram : public ::testing::Test {
 protected:
  // Standard input is never the Linux console a developer may run the tests on.
  EngineProgram() : cwd_(Made(root_.path() / "game")) {
    EXPECT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
    env_.Set("RECORD_FILE", Record().string()).Set("SDL_VIDEODRIVER", "dummy");
  }
  fs::path Record() const { return root_.path() / "record"; }
  fs::path Game(const std::string& name) const { return root_.path() / "game" / name; }
  fs::path Engine(const std::string& name) const {
    const fs::path program = root_.path() / "games" / name;
    fs::create_directories(program.parent_path());
    fs::copy_file(testing_support::Recorder(), program, fs::copy_options::overwrite_existing);
    return program;
  }
  void Put(const std::string& name, const std::string& bytes = WadBytes("PWAD", {})) const {
    root_.Write("game/" + name, bytes);
  }
  // Runs vantor-engine for the program with these words; gives the arguments the stand-in got,
  // or nothing when it did not run.
  std::optional<Words> Start(const fs::path& program, const Words& words) {
    fs::remove(Record());
    Words argv = {VANTOR_BIN_DIR "/vantor-engine", program.string(), "--"};
    argv.insert(argv.end(), words.begin(), words.end());
    last_ = RunArguments(argv, env_);
    auto records = ReadRecords(Record());
    if (records.empty()) return std::nullopt;
    return Values(records[0], "arg");
  }

  testing_support::TempDir root_;
  testing_support::ScopedCurrentDirectory cwd_;
  Environment env_;
  testing_support::ChildRun last_;
};

TEST_F(EngineProgram, PassesTheIwadAndTheDehackedPatchesEachEngineTakes) {
  Put("DOOM2.WAD", WadBytes("IWAD", {"MAP01"}));
  Put("ATTACK.WAD");
  Put("attack.deh", "Patch File for DeHackEd v3.0\n");
  Put("sub/castle.wad");
  Put("sub/CASTLE.BEX", "[STRINGS]\n");
  Put("both.wad");
  Put("Both.Bex");
  Put("BOTH.DEH");
  Put("plain.wad");
  Put("plain.txt.deh");
  const std::string iwad = fs::canonical(Game("DOOM2.WAD")).string();
  const Words words = {"-file",     "ATTACK.WAD", "sub/castle.wad", "-SkiLL", "4", "-FILE",
                       "plain.wad", "both.wad",   "attack.wad",     "-warp",  "7"};
  const Words patches = {"-deh", "./attack.deh", "./sub/CASTLE.BEX", "./BOTH.DEH"};
  struct Case {
    const char* engine;
    Words before;  // after -iwad, before the caller's words
    bool patches;
  };
  const Case cases[] = {
      {"chocolate-doom", {"-dehlump"}, true},
      {"crispy-doom", {}, true},
      {"dsda-doom", {}, true},
      {"prboom-plus", {}, true},
      {"my-own-engine", {}, false},
      {"chocolate-doom-setup", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.engine);
    Words expected = {"-iwad", iwad};
    expected.insert(expected.end(), c.before.begin(), c.before.end());
    expected.insert(expected.end(), words.begin(), words.end());
    if (c.patches) expected.insert(expected.end(), patches.begin(), patches.end());
    EXPECT_EQ(Start(Engine(c.engine), words), expected);
  }
  EXPECT_EQ(Start(Engine("crispy-doom"), {"-file", "plain.wad", "-warp", "1"}),
            (Words{"-iwad", iwad, "-file", "plain.wad", "-warp", "1"}))
      << "no patch, no -deh";
  EXPECT_EQ(
      Start(Engine("dsda-doom"), {"-file", "plain.wad", "ATTACK.WAD", "-DEH", "my.deh"}),
      (Words{"-iwad", iwad, "-file", "plain.wad", "ATTACK.WAD", "-DEH", "./attack.deh", "my.deh"}))
      << "the engines read the first -deh only: ours join the caller's";
}

// The rule the front-end shares: the first of the five names, in any letter case, settled as
// DOS names settle a clash; a link leads to its file, whose name the engine keeps its saves by.
TEST_F(EngineProgram, FindsTheIwadByTheGamesRule) {
  struct Case {
    const char* name;
    Words files;
    const char* chosen;  // "" where there is none
  };
  const Case cases[] = {
      {"the order of the names", {"TNT.WAD", "plutonia.wad", "doom2.wad"}, "doom2.wad"},
      {"any letter case", {"DOOM2.WAD", "Doom.Wad"}, "Doom.Wad"},
      {"the upper-case spelling first", {"doom.wad", "DOOM.WAD"}, "DOOM.WAD"},
      {"then the lower-case one", {"Doom.wad", "doom.wad"}, "doom.wad"},
      {"else the first in byte order", {"dOOm.wad", "DoOm.wad"}, "DoOm.wad"},
      {"only plain files", {"DOOM.WAD/", "TNT.WAD"}, "TNT.WAD"},
      {"no IWAD of the five", {"freedoom1.wad"}, ""},
  };
  const fs::path engine = Engine("crispy-doom");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::directory_entry& entry : fs::directory_iterator(Game("")))
      fs::remove_all(entry.path());
    for (const std::string& file : c.files)
      if (file.ends_with("/"))
        fs::create_directories(Game(file));
      else
        Put(file, WadBytes("IWAD", {"E1M1"}));
    std::optional<Words> started = Start(engine, {});
    if (*c.chosen == '\0') {
      EXPECT_EQ(started, std::nullopt);
      EXPECT_EQ(last_.result.exitCode, 1);
      EXPECT_NE(last_.errors.find("holds no IWAD"), std::string::npos) << last_.errors;
    } else {
      EXPECT_EQ(started, (Words{"-iwad", fs::canonical(Game(c.chosen)).string()}));
    }
  }
  const fs::path elsewhere = root_.Write("wads/freedoom2.wad", WadBytes("IWAD", {"MAP01"}));
  fs::create_symlink(elsewhere, Game("DOOM2.WAD"));
  EXPECT_EQ(Start(engine, {}), (Words{"-iwad", fs::canonical(elsewhere).string()}));
}

// Without X, Wayland, a console or a driver of the user's the game would open no window and
// sit there unseen: DOOM_O.EXE and SETUP.EXE say so instead, and start nothing.
class NoDisplay : public host_setup_testing::SetupTest {};

TEST_F(NoDisplay, TheScriptsSayWhyAndStartNothing) {
  EXPECT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  InstallProgram("chocolate-doom");
  InstallProgram("chocolate-doom-setup");
  InstallIwad("freedoom1.wad", {"E1M1"});
  ASSERT_EQ(Run(), 0);
  const fs::path record = root.path() / "record";
  testing_support::ScopedCurrentDirectory inGame(Game(""));
  struct Case {
    const char* name;
    Words variables;  // NAME=value
    bool started;
  };
  const Case cases[] = {
      {"nothing", {}, false},
      {"empty values", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, false},
      {"X", {"DISPLAY=:9"}, true},
      {"Wayland", {"WAYLAND_DISPLAY=wayland-0"}, true},
      {"the user's driver", {"SDL_VIDEODRIVER=dummy"}, true},
  };
  for (const char* script : {"DOOM_O.EXE", "SETUP.EXE"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(script) + " with " + c.name);
      Environment env;
      env.Set("RECORD_FILE", record.string());
      for (const std::string& variable : c.variables)
        env.Set(variable.substr(0, variable.find('=')), variable.substr(variable.find('=') + 1));
      fs::remove(record);
      testing_support::ChildRun run = RunArguments({Game(script).string(), "-warp", "1", "1"}, env);
      EXPECT_EQ(fs::exists(record), c.started);
      EXPECT_EQ(run.result.exitCode, c.started ? 0 : 1);
      EXPECT_EQ(run.errors, c.started ? "" : kNoDisplay);
    }
}

}  // namespace
