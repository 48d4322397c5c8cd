// SPDX-License-Identifier: GPL-2.0-or-later
// SerSetUp's line as the engine's network game, and SERSETUP.EXE run in a game directory.
#include "host_setup/network_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_setup/launcher_script.h"
#include "host_setup/serial_line.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Checks the way from a SerSetUp command line to a DOOM started for a network game. The table
// tests pass split lines through ReadSerialLine and then NetworkGameWords, which gives the
// engine's words or fills in a problem; IsNetworkAddress is tested alone. The SerSetUpRun tests
// run the built vantor-sersetup in a temporary directory, where the DOOM_O.EXE script tells which
// engine is installed and DOOM.EXE is the recorder. There the launcher has to be written before
// Run, and the records read after it.
const host_setup::EngineKind* Chocolate() {
  return host_setup::KindNamed("chocolate-doom");
}

// Drops empty pieces, so runs of spaces and a trailing space give no word: "-DiaL " yields -DiaL
// alone, which the row for a missing address relies on.
Words Split(const std::string& line) {
  Words words;
  size_t start = 0;
  while (start < line.size()) {
    // Without a further space find gives npos, and the minimum makes that the end of the line. The
    // last word is then taken, and start passes the size and ends the loop.
    size_t space = std::min(line.find(' ', start), line.size());
    if (space > start) words.push_back(line.substr(start, space - start));
    start = space + 1;
  }
  return words;
}

struct LineCase {
  std::string line;    // SerSetUp's words, as the serial-game batch file writes them
  std::string engine;  // the words for the engine, or the start of the problem
  Words ignored;
};

TEST(NetworkGame, SerialLinesBecomeTheEnginesWords) {
  // The answering side carries the game's settings in a fixed order, so -NoMonSterS -DeathMaTcH
  // comes out as -deathmatch -nomonsters. The dialling side gives only -connect and the address;
  // its -ReSpaWn leaves no word. Skill 0 gives no -skill, and -answer is taken like -AnsWer.
  const LineCase cases[] = {
      {"-14400 -Com1 -SkiLL 1 -EPiSodE 1 -AnsWer",
       "-privateserver -nodes 2 -skill 1 -episode 1",
       {"-14400", "-Com1"}},
      {"-9600 -Com2 -SkiLL 4 -EPiSodE 3 -ReSpaWn -DeathMaTcH -DiaL 5551234",
       "problem: \"5551234\" is not an address",
       {"-9600", "-Com2"}},
      {"-115200 -Com4 -SkiLL 5 -NoMonSterS -DeathMaTcH -AnsWer",
       "-privateserver -nodes 2 -skill 5 -deathmatch -nomonsters",
       {"-115200", "-Com4"}},
      {"-14400 -Com1 -ReSpaWn -DiaL 127.0.0.1", "-connect 127.0.0.1", {"-14400", "-Com1"}},
      {"-14400 -Com1 -DiaL game-box.lan", "-connect game-box.lan", {"-14400", "-Com1"}},
      {"-14400 -Com1 -DiaL ",
       "problem: -DiaL needs the other machine's address",
       {"-14400", "-Com1"}},
      {"-14400 -Com1 -DiaL -warp", "problem: \"-warp\" is not an address", {"-14400", "-Com1"}},
      {"-14400 -Com1", "problem: neither -AnsWer nor -DiaL", {"-14400", "-Com1"}},
      {"-answer -skill 0 -episode 7", "-privateserver -nodes 2 -episode 7", {}},
  };
  for (const LineCase& c : cases) {
    host_setup::SerialGame game = host_setup::ReadSerialLine(Split(c.line));
    std::string problem;
    auto words = host_setup::NetworkGameWords(Chocolate(), "chocolate-doom", game, problem);
    // Nine is the length of "problem: ", so the problem is cut to as much as the row quotes and
    // only its beginning has to match. "neither -AnsWer nor -DiaL" compares 25 characters.
    EXPECT_EQ(words ? *words : "problem: " + problem.substr(0, c.engine.size() - 9), c.engine)
        << c.line;
    EXPECT_EQ(game.ignored, c.ignored) << c.line;
  }
}

TEST(NetworkGame, EnginesWithoutAPrivateServerGetNoGame) {
  // The line is a good one, so a refusal below can only come from the engine.
  host_setup::SerialGame game = host_setup::ReadSerialLine({"-AnsWer"});
  for (const char* name : {"dsda-doom", "prboom-plus", "my-engine"}) {
    std::string problem;
    EXPECT_EQ(host_setup::NetworkGameWords(host_setup::KindNamed(name), name, game, problem),
              std::nullopt);
    // A backward search from position 0 can match only at the start, so this tests that the
    // problem begins with the engine's name.
    EXPECT_EQ(problem.rfind(std::string(name) + " has no network game", 0), 0u) << problem;
  }
  std::string problem;
  EXPECT_TRUE(host_setup::NetworkGameWords(host_setup::KindNamed("crispy-doom"), "crispy-doom",
                                           game, problem));
}

TEST(NetworkGame, AddressesAreDottedQuadsOrHostNames) {
  struct Case {
    const char* address;
    bool valid;
  };
  // Names made of numbers are held to the dotted-quad rule: four parts up to 255 without a leading
  // zero, so 1.2.3 does not pass as a host name. A leading hyphen is refused, as the word would
  // look like a switch to the engine.
  const Case cases[] = {
      {"127.0.0.1", true},      {"192.168.100.255", true}, {"localhost", true},
      {"doom-2.example", true}, {"256.1.1.1", false},      {"1.2.3", false},
      {"1.2.3.4.5", false},     {"01.2.3.4", false},       {"", false},
      {"-connect", false},      {"host-", false},          {"a b", false},
      {"a;rm", false},          {"$HOME", false},          {".host", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host_setup::IsNetworkAddress(c.address), c.valid) << c.address;
}

// SERSETUP.EXE in a game directory whose DOOM.EXE is the recorder: what DOOM was started with.
class SerSetUpRun : public ::testing::Test {
 protected:
  SerSetUpRun() : cwd_(dir_.path()) {}
  testing_support::ChildRun Run(const std::string& tail) {
    // A test may call Run several times, and without overwrite_existing the second copy would
    // throw.
    fs::copy_file(testing_support::Recorder(), dir_.path() / "DOOM.EXE",
                  fs::copy_options::overwrite_existing);
    testing_support::Environment env;
    env.Set("RECORD_FILE", (dir_.path() / "record").string());
    // A record left by an earlier run would look like a DOOM started by this one.
    fs::remove(dir_.path() / "record");
    return testing_support::RunChild(VANTOR_BIN_DIR "/vantor-sersetup", tail, env);
  }
  std::vector<testing_support::Record> Records() const {
    return testing_support::ReadRecords(dir_.path() / "record");
  }
  void WriteLauncherFor(const std::string& engine) const {
    dir_.Write(
        "DOOM_O.EXE",
        host_setup::LauncherScript("/usr/lib/vantor/vantor-engine", engine, "DOOM.WAD").value());
  }

  // Members are built in this order and destroyed in reverse, so the directory exists before cwd_
  // takes its path and outlives it.
  testing_support::TempDir dir_;
  testing_support::ScopedCurrentDirectory cwd_;
};

TEST_F(SerSetUpRun, StartsDoomWithTheEnginesNetworkGame) {
  WriteLauncherFor("/usr/games/crispy-doom");
  Run("-14400 -Com1 -SkiLL 3 -EPiSodE 2 -AnsWer");
  auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(testing_support::Value(records[0], "tail"),
            "-privateserver -nodes 2 -skill 3 -episode 2");
}

TEST_F(SerSetUpRun, StartsNothingWithoutADrivableEngine) {
  // In turn: no DOOM_O.EXE, a launcher for an engine without a network game, and a script that is
  // not one of ours.
  const char* launchers[] = {nullptr, "/usr/games/dsda-doom", ""};
  for (const char* launcher : launchers) {
    // Takes away the launcher of the round before; in the first round there is none, which
    // fs::remove accepts.
    fs::remove(dir_.path() / "DOOM_O.EXE");
    if (launcher != nullptr && *launcher != '\0') WriteLauncherFor(launcher);
    if (launcher != nullptr && *launcher == '\0') dir_.Write("DOOM_O.EXE", "#!/bin/sh\nexec x\n");
    Run("-14400 -Com1 -AnsWer");
    EXPECT_TRUE(Records().empty()) << (launcher ? launcher : "no DOOM_O.EXE");
  }
}

}  // namespace
