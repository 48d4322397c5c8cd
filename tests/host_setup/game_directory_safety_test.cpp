// SPDX-License-Identifier: GPL-2.0-or-later
// vantor-setup against what a directory may hold by accident or by design: names planted where
// its new files go, the launcher where the game belongs, a game left under two names, a file
// that would not start, and names the terminal must not act on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_setup/host_files.h"
#include "stub/stored_field.h"
#include "tests/host_setup/setup_fixture.h"

namespace {

namespace fs = std::filesystem;
using host_setup_testing::FileBytes;
using host_setup_testing::NewLauncher;
using host_setup_testing::SetupTest;
using host_setup_testing::Snapshot;
using Lines = std::vector<std::string>;

const fs::path kBin = VANTOR_BIN_DIR;
const char* const kWritten[] = {"DOOM.EXE", "DOOM_O.EXE", "SETUP.EXE", "SERSETUP.EXE"};

class GameDirectorySafety : public SetupTest {
 protected:
  GameDirectorySafety() {
    InstallProgram("chocolate-doom");
    InstallProgram("chocolate-doom-setup");
    InstallIwad("freedoom1.wad", {"E1M1"});
  }
};

// The names a run of this process would try first, and the legacy fixed one.
std::vector<std::string> PartNames(const std::string& file) {
  const std::string pid = fs::read_symlink("/proc/self").string();
  const std::string base = file + ".vantor-setup-" + pid;
  return {base, base + "-1", file + ".vantor-setup-part"};
}

TEST_F(GameDirectorySafety, PlantedPartNamesAreNeitherFollowedNorTouched) {
  for (bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling links" : "links to a real file");
    fs::remove_all(Game(""));
    fs::remove_all(root.path() / "outside");
    const fs::path victim = root.Write("outside/victim", "the user's own file");
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path target = dangling ? root.path() / "outside/missing" : victim;
    fs::create_directories(Game(""));
    for (const char* file : kWritten)
      for (const std::string& part : PartNames(file)) fs::create_symlink(target, Game(part));
    const auto planted = Snapshot(Game(""));
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(FileBytes(victim), "the user's own file");
    EXPECT_EQ(fs::status(victim).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(root.path() / "outside/missing"));
    for (const auto& [name, link] : planted) EXPECT_EQ(Snapshot(Game("")).at(name), link) << name;
    EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
    for (const char* file : {"DOOM.EXE", "DOOM_O.EXE", "SETUP.EXE"})
      EXPECT_FALSE(fs::is_symlink(Game(file))) << file;
    EXPECT_EQ(fs::read_symlink(Game("SERSETUP.EXE")), kBin / "vantor-sersetup");
  }
}

TEST_F(GameDirectorySafety, ALauncherAsDoomOExeIsRefusedAtAnySize) {
  const std::string launcher = FileBytes(kBin / "vantor2");
  struct Case {
    const char* name;
    std::string doomO;
    bool doomInstalled;
  };
  const Case cases[] = {
      {"the launcher", launcher, true},
      {"padded past the size limit", launcher + std::string(StubSizeLimit, '\0'), true},
      {"with no DOOM.EXE", launcher, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Game(""));
    root.Write("game/DOOM_O.EXE", c.doomO);
    if (c.doomInstalled) root.Write("game/DOOM.EXE", NewLauncher());
    const auto before = Snapshot(Game(""));
    for (const Lines& options : {Lines{}, Lines{"--force"}}) {
      EXPECT_EQ(Run(options), 1);
      EXPECT_EQ(lines, Lines{"vantor-setup: DOOM_O.EXE is the launcher, not the game: put the "
                             "game back as DOOM_O.EXE"});
      EXPECT_EQ(Snapshot(Game("")), before);
    }
  }
}

// A run ended between its two steps leaves the game under both names; the next one finishes.
TEST_F(GameDirectorySafety, AGameLeftUnderBothNamesIsFinished) {
  const std::string game = "#!/bin/sh\necho the game\n";
  root.Write("game/DOOM.EXE", game);
  fs::create_hard_link(Game("DOOM.EXE"), Game("DOOM_O.EXE"));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), game);
  EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
  EXPECT_EQ(lines[0], "DOOM_O.EXE: the game, renamed from DOOM.EXE");
}

// The start runs MZ images in DOSBox and ELF files and scripts on the host; anything else under
// an .EXE name it refuses as no executable, so it is refused here before anything changes.
TEST_F(GameDirectorySafety, AGameTheStartWouldRefuseIsRefused) {
  const std::string comImage = "\xb4\x4c\xcd\x21";
  for (const char* name : {"DOOM.EXE", "DOOM_O.EXE"}) {
    SCOPED_TRACE(name);
    fs::remove_all(Game(""));
    root.Write(std::string("game/") + name, comImage);
    if (std::string(name) == "DOOM_O.EXE") root.Write("game/DOOM.EXE", NewLauncher());
    const auto before = Snapshot(Game(""));
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(lines, Lines{"vantor-setup: " + std::string(name) +
                           " is no DOS .EXE (MZ), host program or script, so it would not start "
                           "(a DOS .COM image runs only under a .COM name); nothing changed"});
    EXPECT_EQ(Snapshot(Game("")), before);
  }
}

TEST_F(GameDirectorySafety, NamesInUtf8ShowAsTheyAreAndControlsDoNot) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"Spiele/Übung", "Spiele/Übung"},
      {"ゲーム €", "ゲーム €"},
      {"😀", "😀"},
      {"a\x1b[2Jb", "a?[2Jb"},
      {"tab\there\x7f", "tab?here?"},
      {"c1\xc2\x9b"
       "2J",
       "c1??2J"},
      {"latin1-\xe9t\xe9", "latin1-?t?"},
      {"overlong\xc0\xaf", "overlong??"},
      {"surrogate\xed\xa0\x80", "surrogate???"},
      {"cut\xe2\x82", "cut??"},
      {"beyond\xf4\x90\x80\x80", "beyond????"},
  };
  for (const auto& c : cases) EXPECT_EQ(host_setup::Shown(c.name), c.shown) << c.shown;
  request.directory = root.path() / "Übung ゲーム";
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(lines.back(), "Start it with: cd '" + request.directory.string() + "' && vantor");
}

}  // namespace
