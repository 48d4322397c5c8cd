// SPDX-License-Identifier: GPL-2.0-or-later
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

// The expected scripts and the SERSETUP.EXE link target are spelled with this path and compared as
// text, so the checks hold only while Run() uses the same spelling of the directory.
const fs::path kBin = VANTOR_BIN_DIR;

// Our script for the program, naming the IWAD link that vantor-setup made ("" for none).
std::string Script(const fs::path& program, const std::string& iwadLink) {
  // The expected text comes from LauncherScript() itself, so a comparison with it checks which
  // program and link were chosen, not the wording of the script. value() throws where no script
  // could be made, so the test fails there instead of comparing against nothing.
  return host_setup::LauncherScript((kBin / "vantor-engine").string(), program.string(), iwadLink)
      .value();
}

// The delivered stub with a name in each of the first two slots.
std::string StubWithSlots() {
  std::string stub = FileBytes(kBin / "vantor2");
  // replace() takes out kSlotNameLength bytes and puts in the whole literal, so each name is
  // padded with spaces to twelve characters. A literal of another length than the slot would shift
  // the bytes behind it and change the file's size.
  stub.replace(kFirstCellOffset, kSlotNameLength, "ATTACK.WAD  ");
  stub.replace(kFirstCellOffset + kSlotCellSize, kSlotNameLength, "CASTLE.WAD  ");
  return stub;
}

// fs::status() follows links, so a link to a writable program passes as well; tests that need a
// real copy check is_symlink() separately. Only the owner's bits count.
bool IsWritableProgram(const fs::path& file) {
  fs::perms perms = fs::status(file).permissions();
  return (perms & fs::perms::owner_write) != fs::perms::none &&
         (perms & fs::perms::owner_exec) != fs::perms::none;
}

// Nothing is installed on construction: several tests need a host with no engine, no IWAD or
// another engine, so each test installs what it wants before Run().
class GameDirectorySetup : public SetupTest {
 protected:
  // Tests that rely on this set-up expect the IWAD, which holds episode maps, to be linked as
  // DOOM.WAD.
  void InstallChocolate() {
    engine = InstallProgram("chocolate-doom");
    setup = InstallProgram("chocolate-doom-setup");
    iwad = InstallIwad("freedoom1.wad", {"E1M1", "E1M2"});
  }
  // An empty name leaves a trailing separator on the game directory's path; parent_path() drops
  // it, as the report prints the directory without one.
  std::string Start() const {
    return "Start it with: cd '" + Game("").parent_path().string() + "' && vantor";
  }

  // Empty until InstallChocolate() or the test itself sets them, so an expected text built from
  // them earlier would name no program.
  fs::path engine, setup, iwad;
};

TEST_F(GameDirectorySetup, WithDebiansEngineAndFreedoomInstalled) {
  ASSERT_TRUE(fs::exists("/usr/games/chocolate-doom") &&
              fs::exists("/usr/share/games/doom/freedoom1.wad"))
      << "scripts/install-deps.sh installs chocolate-doom and freedoom";
  // The other tests find programs and IWADs below the temporary root; this one searches the host's
  // real places, which is why the paths expected below are absolute system paths.
  request.places = host_setup::HostSearchPlaces();
  ASSERT_EQ(Run(), 0);
  const fs::path freedoom = "/usr/share/games/doom/freedoom1.wad";
  EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
  EXPECT_TRUE(IsWritableProgram(Game("DOOM.EXE")));
  EXPECT_FALSE(fs::is_symlink(Game("DOOM.EXE"))) << "the front-end writes into it";
  EXPECT_EQ(fs::read_symlink(Game("DOOM.WAD")), freedoom);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script("/usr/games/chocolate-doom", "DOOM.WAD"));
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), Script("/usr/games/chocolate-doom-setup", "DOOM.WAD"));
  EXPECT_EQ(fs::read_symlink(Game("SERSETUP.EXE")), kBin / "vantor-sersetup");
  // One line each for DOOM.EXE, DOOM.WAD, DOOM_O.EXE, SETUP.EXE and SERSETUP.EXE, and the closing
  // line on how to start.
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.back(), Start());
}

TEST_F(GameDirectorySetup, RunningAgainChangesNothingThatIsRight) {
  InstallChocolate();
  ASSERT_EQ(Run(), 0);
  const auto first = Snapshot(Game(""));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Snapshot(Game("")), first);
  // Comparing the whole report fixes the order of its lines as well as their words; other tests
  // index into it, such as lines[3] for SETUP.EXE.
  EXPECT_EQ(
      lines,
      (Lines{"DOOM.EXE: the launcher, unchanged", "DOOM.WAD: unchanged: a link to " + iwad.string(),
             "DOOM_O.EXE: unchanged: " + engine.string(), "SETUP.EXE: unchanged: " + setup.string(),
             "SERSETUP.EXE: unchanged: a link to " + (kBin / "vantor-sersetup").string(),
             Start()}));
}

// Found by its DOS name, as the front-end finds it: in any letter case.
TEST_F(GameDirectorySetup, TheGamesOwnDoomExeBecomesDoomOExe) {
  InstallChocolate();
  // The "#!" line matters: a game that is neither an MZ image, a host program nor a script is
  // refused before it is renamed.
  const std::string game = "#!/bin/sh\necho the game itself\n";
  for (const char* name : {"DOOM.EXE", "doom.exe"}) {
    SCOPED_TRACE(name);
    fs::remove_all(Game(""));
    root.Write(std::string("game/") + name, game);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), game);
    EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
    // For "doom.exe" the count also shows that the old spelling is gone: a copy instead of a
    // rename would leave a sixth entry.
    EXPECT_EQ(Snapshot(Game("")).size(), 5u) << "nothing beside the four programs and DOOM.WAD";
    EXPECT_EQ(lines[0], "DOOM_O.EXE: the game, renamed from DOOM.EXE");
    EXPECT_EQ(lines[1], "DOOM.EXE: the launcher, installed");
    ASSERT_EQ(Run(), 0) << "the renamed game is kept on the next run";
    EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), game);
  }
}

// Of two spellings the platform runs the lower-case one as DOOM.EXE, so that one is the game.
TEST_F(GameDirectorySetup, OfTwoSpellingsTheOneThePlatformRunsIsTheGame) {
  InstallChocolate();
  root.Write("game/Doom.exe", "#!/bin/sh\necho another spelling\n");
  root.Write("game/doom.exe", "#!/bin/sh\necho the game itself\n");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), "#!/bin/sh\necho the game itself\n");
  // The spelling that lost is neither renamed nor removed, though it differs from DOOM.EXE only in
  // case.
  EXPECT_EQ(FileBytes(Game("Doom.exe")), "#!/bin/sh\necho another spelling\n");
  EXPECT_EQ(FileBytes(Game("DOOM.EXE")), NewLauncher());
}

TEST_F(GameDirectorySetup, AForeignDoomExeBesideAForeignDoomOExeIsRefusedWithNothingChanged) {
  InstallChocolate();
  root.Write("game/DOOM.EXE", "the game");
  root.Write("game/DOOM_O.EXE", "another game");
  const auto before = Snapshot(Game(""));
  // Neither file can be given up without losing a game, so even --force, which replaces a foreign
  // DOOM_O.EXE in other cases, has to end in the same refusal.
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
    // Indexing with [] yields an empty entry for a name that is gone, so a removed file shows as a
    // mismatch here instead of ending the test with an exception.
    EXPECT_EQ(Snapshot(Game(""))[name], before.at(name)) << name;
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  std::string(name) + ": kept: not written by vantor-setup (--force replaces it)"),
        lines.end())
        << name;
  }
  // This run starts from the foreign files that the run before left in place, so the order of the
  // two runs matters: it shows that the option alone makes the difference.
  ASSERT_EQ(Run({"--force"}), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(engine, "DOOM.WAD"));
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), Script(setup, "DOOM.WAD"));
  EXPECT_EQ(fs::read_symlink(Game("SERSETUP.EXE")), kBin / "vantor-sersetup");
}

// Each row of the table below sets exactly one of the flags, so a failing case points to a single
// cause.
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
    // XOR with a value other than zero is certain to change the byte, whatever the current build
    // holds there.
    if (c.olderBuild) stub[stub.size() - 1] ^= 0x55;
    // Adding the limit itself to a stub that is not empty always ends above the limit, however
    // large the stub is.
    if (c.padded) stub += std::string(StubSizeLimit, '\0');
    const fs::path elsewhere = root.Write("elsewhere/vantor2", stub);
    fs::create_directories(Game(""));
    if (c.symlink)
      fs::create_symlink(elsewhere, Game("DOOM.EXE"));
    else
      fs::copy_file(elsewhere, Game("DOOM.EXE"));
    // Owner-read alone also takes away the execute bit, so the check below needs both the write
    // and the execute permission restored.
    if (c.readOnly) fs::permissions(Game("DOOM.EXE"), fs::perms::owner_read);
    ASSERT_EQ(Run(), 0);
    // One comparison covers three things: the code is the current build's, the padding is gone and
    // both slot names survived.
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
  // In the last two cases a usable engine and IWAD are installed, so they show that a bad choice
  // named in an option is an error and not a reason to fall back on what is there.
  const Case cases[] = {
      {"no engine", false, true, {}},
      {"no IWAD", true, false, {}},
      {"the named engine missing", true, true, {"--engine=crispy-doom"}},
      {"the named IWAD is a PWAD", true, true, {"--iwad=" + (root.path() / "a.wad").string()}},
  };
  root.Write("a.wad", host_setup_testing::WadBytes("PWAD", {"MAP01"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both places are emptied for each case; otherwise the engine installed for "no IWAD" would
    // still be found by a later one.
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
  root.Write("game/Doom2.Wad", host_setup_testing::WadBytes("IWAD", {"MAP01"}));
  ASSERT_EQ(Run(), 0);
  // Doom2.Wad already matches one of the names looked for in any letter case, so no link is made
  // and the script records none, although the host offers freedoom1.wad too.
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(engine, "")) << "no link: it has its name";
  EXPECT_EQ(Snapshot(Game("")).count("DOOM2.WAD"), 0u);
  for (const std::string& line : lines)
    EXPECT_EQ(line.find("maps 1 to 3"), std::string::npos) << "the warp grid fits the game now";
}

TEST_F(GameDirectorySetup, AnEngineWithoutASetUpProgramGetsNoSetupExe) {
  InstallIwad("freedoom1.wad", {"E1M1"});
  const fs::path dsda = InstallProgram("dsda-doom");
  ASSERT_EQ(Run(), 0);
  EXPECT_FALSE(fs::exists(Game("SETUP.EXE")));
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(dsda, "DOOM.WAD"));
  EXPECT_EQ(lines[3], "SETUP.EXE: not written: dsda-doom has no set-up program of its own");
}

// The DOS game runs in DOSBox: no engine or IWAD is looked for, its own programs stay.
TEST_F(GameDirectorySetup, TheDosGameKeepsItsDosPrograms) {
  // The four bytes at offset 0x3C, where an MZ file may point to a newer header, are zero here, so
  // nothing marks this as a Windows program.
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
  // Of the six lines of the first run two are gone: the rename, already done, and the missing
  // dosbox, now installed.
  EXPECT_EQ(lines.size(), 4u);
}

// A Windows program is no DOS game: it is renamed, and the host engine is set up beside it.
TEST_F(GameDirectorySetup, AWindowsDoomExeIsRenamedButIsNoDosGame) {
  InstallChocolate();
  // "MZ" and 0x3A zero bytes fill offsets 0 to 0x3B. The next four, at 0x3C, hold 0x40 in
  // little-endian order, and 0x3C + 4 = 0x40 is just where "PE" and its two zero bytes begin. The
  // explicit length 4 keeps the zeros that a plain literal would lose.
  std::string windows =
      "MZ" + std::string(0x3A, '\0') + std::string("\x40\0\0\0", 4) + "PE" + std::string(2, '\0');
  root.Write("game/DOOM.EXE", windows);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), windows);
  EXPECT_EQ(FileBytes(Game("SETUP.EXE")), Script(setup, "DOOM.WAD"));
}

// The IWAD chosen is reachable in the game directory under the name the front-end and
// vantor-engine look for.
TEST_F(GameDirectorySetup, TheIwadIsLinkedUnderTheNameTheGameLooksFor) {
  InstallProgram("chocolate-doom");
  struct Case {
    const char* iwad;
    std::vector<std::string> lumps;
    bool inGame;  // the IWAD lies in the game directory itself
    const char* link;
    const char* target;  // relative to the IWAD places, or the name alone in the game directory
  };
  // plutonia.wad and freedoom2.wad both hold MAP01 yet get different links, so the file's name
  // counts as well as its maps. The last row needs a link even inside the game directory, as
  // freedoom2.wad is none of the names looked for.
  const Case cases[] = {
      {"plutonia.wad", {"MAP01"}, false, "PLUTONIA.WAD", "wads/plutonia.wad"},
      {"freedoom2.wad", {"MAP01"}, false, "DOOM2.WAD", "wads/freedoom2.wad"},
      {"freedoom1.wad", {"E1M1"}, false, "DOOM.WAD", "wads/freedoom1.wad"},
      {"freedoom2.wad", {"MAP01"}, true, "DOOM2.WAD", "freedoom2.wad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.iwad) + (c.inGame ? " in the game directory" : ""));
    fs::remove_all(Game(""));
    fs::remove_all(root.path() / "wads");
    const fs::path file = c.inGame ? root.Write(std::string("game/") + c.iwad,
                                                host_setup_testing::WadBytes("IWAD", c.lumps))
                                   : InstallIwad(c.iwad, c.lumps);
    ASSERT_EQ(Run({"--iwad=" + file.string()}), 0) << lines.back();
    // A link to a neighbour holds the bare name, so it still leads to its file after the whole
    // game directory is moved; a link to a host IWAD holds the full path.
    EXPECT_EQ(fs::read_symlink(Game(c.link)),
              c.inGame ? fs::path(c.target) : root.path() / c.target);
    EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(root.path() / "games/chocolate-doom", c.link));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        std::string(c.link) + ": made: a link to " +
                            (c.inGame ? std::string(c.target) : (root.path() / c.target).string())),
              lines.end());
  }
}

TEST_F(GameDirectorySetup, OurOwnIwadLinkFollowsTheIwadChosen) {
  InstallProgram("chocolate-doom");
  const fs::path first = InstallIwad("freedoom1.wad", {"E1M1"});
  const fs::path second = InstallIwad("freedoom2.wad", {"MAP01"});
  const fs::path third = InstallIwad("ultimate.wad", {"E4M1"});
  ASSERT_EQ(Run({"--iwad=" + first.string()}), 0);
  ASSERT_EQ(Run({"--iwad=" + second.string()}), 0) << lines.back();
  // symlink_status() looks at the link itself. A plain exists() would follow it and also report
  // false for a dangling link left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Game("DOOM.WAD"))));
  EXPECT_EQ(fs::read_symlink(Game("DOOM2.WAD")), second);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "DOOM.WAD: removed: our link to the IWAD chosen before"),
            lines.end());
  ASSERT_EQ(Run(), 0) << "without --iwad the directory's own IWAD, our link, is kept";
  EXPECT_EQ(fs::read_symlink(Game("DOOM2.WAD")), second);
  ASSERT_EQ(Run({"--iwad=" + first.string()}), 0);
  // First and third both go by DOOM.WAD, so this run has to point an existing link of ours at
  // another file under the same name, where the earlier runs changed from one name to another.
  ASSERT_EQ(Run({"--iwad=" + third.string()}), 0);
  EXPECT_EQ(fs::read_symlink(Game("DOOM.WAD")), third);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Game("DOOM2.WAD"))));
  EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")),
            Script(root.path() / "games/chocolate-doom", "DOOM.WAD"));
}

// A file under one of the names that vantor-setup did not make is never replaced or removed:
// where it would be found before the IWAD chosen, nothing is changed at all.
TEST_F(GameDirectorySetup, AUsersOwnIwadFileIsLeftAlone) {
  InstallProgram("chocolate-doom");
  const fs::path chosen = InstallIwad("freedoom2.wad", {"MAP01"});
  struct Case {
    const char* name;
    const char* entry;  // the user's entry in the game directory
    bool link;          // a symbolic link to `to` (else a file holding a PWAD)
    std::string to;
    int status;
  };
  // The IWAD chosen needs the name DOOM2.WAD. A doom.wad would be found before it, and a dangling
  // link still occupies the name, so both refuse the run. The last entry already leads to the
  // chosen file and can serve as it is.
  const Case cases[] = {
      {"an earlier name", "doom.wad", false, "", 1},
      {"the same name", "DOOM2.WAD", false, "", 1},
      {"a dangling link under the name", "DOOM2.WAD", true, "/nowhere.wad", 1},
      {"the user's own link to the IWAD chosen", "Doom2.wad", true, chosen.string(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Game(""));
    fs::create_directories(Game(""));
    if (c.link)
      fs::create_symlink(c.to, Game(c.entry));
    else
      root.Write(std::string("game/") + c.entry, host_setup_testing::WadBytes("PWAD", {"MAP01"}));
    const auto before = Snapshot(Game(""));
    ASSERT_EQ(Run({"--iwad=" + chosen.string()}), c.status);
    EXPECT_EQ(Snapshot(Game(""))[c.entry], before.at(c.entry));
    if (c.status != 0) {
      EXPECT_EQ(Snapshot(Game("")), before) << "nothing changed";
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.entry), std::string::npos) << lines[0];
    } else {
      // The link is the user's, so the script records no link name; a recorded one would let a
      // later run with another IWAD remove it as our own.
      EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(root.path() / "games/chocolate-doom", ""));
    }
  }
}

// What a script says vantor-setup made counts only for a link under one of the five names: an
// edited script never makes a user's file or anything outside the directory ours to remove.
TEST_F(GameDirectorySetup, AScriptsRecordOfTheLinkNamesOnlyALinkOfTheGameDirectory) {
  engine = InstallProgram("chocolate-doom");
  const fs::path chosen = InstallIwad("freedoom2.wad", {"MAP01"});
  const fs::path outside = root.Write("outside.wad", "a user's file");
  // The victim is itself a symbolic link lying just above the game directory, so "../victim"
  // reaches it and a check for links alone would accept it; only the rule on names keeps it.
  fs::create_symlink(outside, root.path() / "victim");
  for (const char* recorded : {"../victim", "DOOM.WAD"}) {
    SCOPED_TRACE(recorded);
    fs::remove_all(Game(""));
    root.Write("game/DOOM_O.EXE", Script(engine, recorded));
    if (std::string(recorded) == "DOOM.WAD")
      root.Write("game/DOOM.WAD", host_setup_testing::WadBytes("IWAD", {"E1M1"}));
    const auto before = Snapshot(Game(""));
    const int status = Run({"--iwad=" + chosen.string()});
    EXPECT_TRUE(fs::is_symlink(root.path() / "victim"));
    if (std::string(recorded) == "DOOM.WAD") {
      // The recorded name is one of the five, but the entry is a regular file, so the record does
      // not make it ours. It would be found before DOOM2.WAD, hence the refusal.
      EXPECT_EQ(status, 1) << "the user's DOOM.WAD comes first";
      EXPECT_EQ(Snapshot(Game("")), before);
    } else {
      EXPECT_EQ(status, 0);
      // The false record does not stop the run: the script is still taken as ours and rewritten
      // with the link really made.
      EXPECT_EQ(FileBytes(Game("DOOM_O.EXE")), Script(engine, "DOOM2.WAD"));
    }
  }
}

}  // namespace
