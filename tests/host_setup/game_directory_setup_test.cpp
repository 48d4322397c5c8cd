// vantor-setup on real temporary directories: what it writes, what it keeps, what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_setup/launcher_script.h"
#include "stub/stored_field.h"
#include "tests/host_setup/setup_fixture.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using host_setup_testing::FileBytes;
using host_setup_testing::NewLauncher;
using host_setup_testing::SetupTest;
using host_setup_testing::Snapshot;
using Lines = std::vector<std::string>;

const fs::path kBin = VANTOR_BIN_DIR;

std::string Script(const fs::path& program, const fs::path& iwad) {
  return host_setup::LauncherScript(program.string(), iwad.string()).value();
}

// The delivered stub with a name in each of the first two slots.
std::string StubWithSlots() {
  std::string stub = FileBytes(kBin / "vantor2");
  stub.replace(kFirstCellOffset, kSlotNameLength, "ATTACK.WAD  ");
  stub.replace(kFirstCellOffset + kSlotCellSize, kSlotNameLength, "CASTLE.WAD  ");
  return stub;
}

bool IsWritableProgram(const fs::path& file) {
  fs::perms perms = fs::status(file).permissions();
  return (perms & fs::perms::owner_write) != fs::perms::none &&
         (perms & fs::perms::owner_exec) != fs::perms::none;
}

class GameDirectorySetup : public SetupTest {
 protected:
  void InstallChocolate() {
    engine = InstallProgram("chocolate-doom");
    setup = InstallProgram("chocolate-doom-setup");
    iwad = InstallIwad("freedoom1.wad", {"E1M1", "E1M2"});
  }
  std::string Start() const {
    return "Start it with: cd '" + Game("").parent_path().string() + "' && vantor";
  }

  fs::path engine, setup, iwad;
};

TEST_F(GameDirectorySetup, WithDebiansEngineAndFreedoomInstalled) {
  ASSERT_TRUE(fs::exists("/usr/games/chocolate-doom") &&
              fs::exists("/usr/share/games/doom/freedoom1.wad"))
      << "scripts/install-deps.sh installs chocolate-doom and freedoom";
  request.places = host_setup::HostSearchPlaces();
  ASSERT_EQ(Run(), 0);
  const fs::path freedoom = "/usr/share/games/doom/freedoom1.wad";
  EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
  EXPECT_TRUE(IsWritableProgram(Game("DOOM.EXE")));
  EXPECT_FALSE(fs::is_symlink(Game("DOOM.EXE"))) << "the front-end writes into it";
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script("/usr/games/chocolate-doom", freedoom));
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), Script("/usr/games/chocolate-doom-setup", freedoom));
  EXPECT_EQ(fs::read_symlink(Game("SERSETUP.EXE")), kBin / "vantor-sersetup");
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.back(), Start());
}

TEST_F(GameDirectorySetup, RunningAgainChangesNothingThatIsRight) {
  InstallChocolate();
  ASSERT_EQ(Run(), 0);
  const auto first = Snapshot(Game(""));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Snapshot(Game("")), first);
  EXPECT_EQ(lines,
            (Lines{"DOOM.EXE: the launcher, unchanged",
                   "DOOM_O.EXE: unchanged: " + engine.string() + " -iwad " + iwad.string(),
                   "SETUP.EXE: unchanged: " + setup.string() + " -iwad " + iwad.string(),
                   "SERSETUP.EXE: unchanged: a link to " + (kBin / "vantor-sersetup").string(),
                   Start()}));
}

// Found by its DOS name, as the front-end finds it: in any letter case.
TEST_F(GameDirectorySetup, TheGamesOwnDoomExeBecomesDoomOExe) {
  InstallChocolate();
  const std::string game = "#!/bin/sh\necho the game itself\n";
  for (const char* name : {"DOOM.EXE", "doom.exe"}) {
    SCOPED_TRACE(name);
    fs::remove_all(Game(""));
    root.Write(std::string("game/") + name, game);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), game);
    EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
    EXPECT_EQ(Snapshot(Game("")).size(), 4u) << "nothing beside the four programs";
    EXPECT_EQ(lines[0], "DOOM_O.EXE: the game, renamed from DOOM.EXE");
    EXPECT_EQ(lines[1], "DOOM.EXE: the launcher, installed");
    ASSERT_EQ(Run(), 0) << "the renamed game is kept on the next run";
    EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), game);
  }
}

TEST_F(GameDirectorySetup, AForeignDoomExeBesideAForeignDoomOExeIsRefusedWithNothingChanged) {
  InstallChocolate();
  root.Write("game/DOOM.EXE", "the game");
  root.Write("game/DOOM_O.EXE", "another game");
  const auto before = Snapshot(Game(""));
  for (const Lines& options : {Lines{}, Lines{"--force"}}) {
    EXPECT_EQ(Run(options), 1);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(Snapshot(Game("")), before);
  }
}

TEST_F(GameDirectorySetup, ForeignFilesAreKeptAndNamedUnlessForced) {
  InstallChocolate();
  root.Write("game/DOOM_O.EXE", "#!/bin/sh\nexec my-own-engine \"$@\"\n");
  root.Write("game/SETUP.EXE", "my set-up");
  root.Write("game/SERSETUP.EXE", "my sersetup");
  const auto before = Snapshot(Game(""));
  ASSERT_EQ(Run(), 0);
  for (const char* name : {"DOOM_O.EXE", "SETUP.EXE", "SERSETUP.EXE"}) {
    EXPECT_EQ(Snapshot(Game(""))[name], before.at(name)) << name;
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  std::string(name) + ": kept: not written by vantor-setup (--force replaces it)"),
        lines.end())
        << name;
  }
  ASSERT_EQ(Run({"--force"}), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(engine, iwad));
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), Script(setup, iwad));
  EXPECT_EQ(fs::read_symlink(Game("SERSETUP.EXE")), kBin / "vantor-sersetup");
}

struct InstalledStub {
  const char* name;
  bool symlink;  // DOOM.EXE a link to a stub elsewhere
  bool readOnly;
  bool olderBuild;  // bytes of the code differ from the current stub
  bool padded;      // grown past the size the front-end takes
};

TEST_F(GameDirectorySetup, AnInstalledStubBecomesTheCurrentWritableCopyWithItsSlotsKept) {
  InstallChocolate();
  const InstalledStub cases[] = {
      {"older build", false, false, true, false},
      {"read-only", false, true, false, false},
      {"a link to the stub", true, false, false, false},
      {"padded past the size limit", false, false, false, true},
  };
  for (const InstalledStub& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Game(""));
    std::string stub = StubWithSlots();
    if (c.olderBuild) stub[stub.size() - 1] ^= 0x55;
    if (c.padded) stub += std::string(StubSizeLimit, '\0');
    const fs::path elsewhere = root.Write("elsewhere/vantor2", stub);
    fs::create_directories(Game(""));
    if (c.symlink)
      fs::create_symlink(elsewhere, Game("DOOM.EXE"));
    else
      fs::copy_file(elsewhere, Game("DOOM.EXE"));
    if (c.readOnly) fs::permissions(Game("DOOM.EXE"), fs::perms::owner_read);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(FileBytes(Game("DOOM.EXE")), StubWithSlots());
    EXPECT_FALSE(fs::is_symlink(Game("DOOM.EXE")));
    EXPECT_TRUE(IsWritableProgram(Game("DOOM.EXE")));
    EXPECT_EQ(FileBytes(elsewhere), stub) << "a linked stub itself is left alone";
    EXPECT_EQ(lines[0], "DOOM.EXE: the launcher, updated with its nine PWAD slots kept");
  }
}

TEST_F(GameDirectorySetup, WithoutAnEngineOrAnIwadNothingIsMade) {
  struct Case {
    const char* name;
    bool engineInstalled, iwadInstalled;
    Lines options;
  };
  const Case cases[] = {
      {"no engine", false, true, {}},
      {"no IWAD", true, false, {}},
      {"the named engine missing", true, true, {"--engine=crispy-doom"}},
      {"the named IWAD is a PWAD", true, true, {"--iwad=" + (root.path() / "a.wad").string()}},
  };
  root.Write("a.wad", host_setup_testing::WadBytes("PWAD", {"MAP01"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root.path() / "games");
    fs::remove_all(root.path() / "wads");
    fs::create_directories(root.path() / "games");
    fs::create_directories(root.path() / "wads");
    if (c.engineInstalled) InstallProgram("chocolate-doom");
    if (c.iwadInstalled) InstallIwad("doom.wad", {"E1M1"});
    EXPECT_EQ(Run(c.options), 1);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_FALSE(fs::exists(Game(""))) << "not even the directory";
  }
}

TEST_F(GameDirectorySetup, TheIwadIsTheDirectorysOwnInAnyCaseBeforeTheHosts) {
  InstallChocolate();
  const fs::path own = root.Write("game/Doom2.Wad", host_setup_testing::WadBytes("IWAD", {"MAP01"}));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(engine, own));
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Doom2.Wad is a DOOM II-style IWAD: the warp grid's episodes then name maps "
                      "1 to 3 only."),
            lines.end());
}

TEST_F(GameDirectorySetup, AnEngineWithoutASetUpProgramGetsNoSetupExe) {
  InstallIwad("freedoom1.wad", {"E1M1"});
  const fs::path dsda = InstallProgram("dsda-doom");
  ASSERT_EQ(Run(), 0);
  EXPECT_FALSE(fs::exists(Game("SETUP.EXE")));
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(dsda, root.path() / "wads/freedoom1.wad"));
  EXPECT_EQ(lines[2], "SETUP.EXE: not written: dsda-doom has no set-up program of its own");
}

// The DOS game runs in DOSBox: no engine or IWAD is looked for, its own programs stay.
TEST_F(GameDirectorySetup, TheDosGameKeepsItsDosPrograms) {
  const std::string dosGame = "MZ" + std::string(200, '\0');
  root.Write("game/DOOM.EXE", dosGame);
  root.Write("game/SETUP.EXE", "MZ dos setup");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), dosGame);
  EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), "MZ dos setup");
  EXPECT_FALSE(fs::exists(Game("SERSETUP.EXE")));
  EXPECT_EQ(lines,
            (Lines{"DOOM_O.EXE: the game, renamed from DOOM.EXE",
                   "DOOM.EXE: the launcher, installed", "SETUP.EXE: the DOS game's own, kept",
                   "SERSETUP.EXE: missing: the DOS game's own SERSETUP.EXE belongs here",
                   "dosbox: not installed: the DOS game runs in DOSBox (apt-get install dosbox)",
                   Start()}));
  InstallProgram("dosbox");
  ASSERT_EQ(Run(), 0) << "a second run knows the DOS game by DOOM_O.EXE";
  EXPECT_EQ(lines[0], "DOOM.EXE: the launcher, unchanged");
  EXPECT_EQ(lines.size(), 4u);
}

// A Windows program is no DOS game: it is renamed, and the host engine is set up beside it.
TEST_F(GameDirectorySetup, AWindowsDoomExeIsRenamedButIsNoDosGame) {
  InstallChocolate();
  std::string windows =
      "MZ" + std::string(0x3A, '\0') + std::string("\x40\0\0\0", 4) + "PE" + std::string(2, '\0');
  root.Write("game/DOOM.EXE", windows);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), windows);
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), Script(setup, iwad));
}

}  // namespace
