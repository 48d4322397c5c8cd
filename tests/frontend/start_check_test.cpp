// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/start_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_loop.h"
#include "platform/base/text_string.h"
#include "state/front_end_state.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"
#include "tests/support/wad_bytes.h"

namespace {

using frontend_testing::GameDirectoryTest;
using frontend_testing::ShownRows;
using frontend_testing::TakeHandedOffCharacters;
using testing_support::WadBytes;

// Drives the front end's main loop with queued keystrokes to check the list of problems shown
// before a game starts. Each round builds a new game directory, calls Start(), then sets the slots
// and the warp straight in the shared SlotTexts and Config. Keys and answers are queued before
// MainLoopStep() runs, because the box is asked and answered inside that one step. The first test
// takes a table of cases through R and T, the second goes through the network editor. Both judge a
// start by the loop ending and by the characters handed off.
const std::string kDoomMaps = WadBytes("PWAD", {{"E1M1", ""}, {"THINGS", ""}, {"E2M3", ""}});
const std::string kDoom2Maps = WadBytes("PWAD", {{"MAP01", ""}, {"THINGS", ""}});

// A case with onT set needs at least one line in onR if the table test uses it, since that test
// reads onR[0] as the line T must show.
struct CheckCase {
  const char* name;
  bool numberedGame;
  // name, bytes ("-": no file, "/": a directory of that name)
  std::vector<std::pair<std::string, std::string>> slots;
  uint8_t warpColumn, warpRow;
  std::vector<std::string> onR;  // the box's problem lines on R; none: no box
  bool onT;                      // T shows the box too
};

class StartCheckTest : public GameDirectoryTest {
 protected:
  void Prepare(const testing_support::TempDir& game, const CheckCase& c) {
    game.Write("DOOM.EXE", frontend_testing::StubBytes({"", "", "", "", "", "", "", "", ""}));
    game.Write(c.numberedGame ? "DOOM2.WAD" : "DOOM.WAD",
               WadBytes("IWAD", {{c.numberedGame ? "MAP01" : "E1M1", ""}}));
    // ASSERT_TRUE returns from Prepare() only: a failed Start() is reported, but the calling test
    // still runs on.
    ASSERT_TRUE(Start());
    // The slots are set in memory after Start(); the stub itself was written with nine empty
    // names. SlotTexts counts from 1, so slots[0] goes to SlotTexts[1].
    for (size_t n = 0; n < c.slots.size(); ++n) {
      SlotTexts[n + 1] = c.slots[n].first.c_str();
      if (c.slots[n].second == "/")
        std::filesystem::create_directory(game.path() / c.slots[n].first);
      else if (c.slots[n].second != "-")
        game.Write(c.slots[n].first, c.slots[n].second);
    }
    Config.Normal.WarpEpisode = c.warpColumn, Config.Normal.WarpLevel = c.warpRow;
    StartMainLoop();
  }
  // Presses key, and answer when a box is to be expected; returns the box's problem lines and
  // leaves in loopEnded whether the key ended the main loop.
  std::vector<std::string> Press(char key, bool boxExpected, char answer) {
    std::vector<std::string> lines;
    keys().Type(std::string(1, key));
    if (boxExpected) {
      // The callback runs during MainLoopStep() below, while the box is up, so lines is filled by
      // the time it is returned.
      keys().Pause([&] {
        // Columns 12 to 69 give 58 characters, exactly the length of "Slot 1: ABCDEFGH.WAD holds
        // DOOM maps; this game is DOOM II". A narrower area would cut that case's line.
        for (const std::string& row : ShownRows({12, 8, 69, 20})) {
          if (row.starts_with("Enter = start anyway   Esc = back")) break;
          if (!row.empty()) lines.push_back(row);
        }
      });
      keys().Type(std::string(1, answer));
    }
    loopEnded = !MainLoopStep();
    return lines;
  }
  bool loopEnded = false;
};

// Joins the pieces for the current Config and Game, so the R rounds follow the settings of their
// case instead of one fixed string.
std::string RunCommand() {
  std::string line;
  for (const Text& piece : RunGamePieces(Config.Normal, Game)) line += ToString(piece);
  return line;
}

TEST_F(StartCheckTest, ProblemsAreListedBeforeAStartAndEnterStartsAnyway) {
  const CheckCase cases[] = {
      {"all fine", false, {{"A.WAD", kDoomMaps}, {"B.WAD", WadBytes("PWAD", {})}}, 1, 1, {}, false},
      {"a missing file",
       false,
       {{"GONE.WAD", "-"}},
       1,
       1,
       {"Slot 1: GONE.WAD is not in the game directory"},
       true},
      {"found but not readable",
       false,
       {{"A.WAD", kDoomMaps}, {"DIR.WAD", "/"}},
       1,
       1,
       {"Slot 2: DIR.WAD cannot be read"},
       true},
      {"not a WAD",
       false,
       {{"A.WAD", kDoomMaps}, {"TEXT.WAD", "hello"}},
       1,
       1,
       {"Slot 2: TEXT.WAD is not a WAD"},
       true},
      {"DOOM II maps in DOOM",
       false,
       {{"A.WAD", kDoomMaps}, {"B.WAD", kDoomMaps}, {"EVIL.WAD", kDoom2Maps}},
       1,
       1,
       {"Slot 3: EVIL.WAD holds DOOM II maps; this game is DOOM"},
       true},
      {"DOOM maps in DOOM II, the longest line",
       true,
       {{"ABCDEFGH.WAD", kDoomMaps}},
       1,
       1,
       {"Slot 1: ABCDEFGH.WAD holds DOOM maps; this game is DOOM II"},
       true},
      {"warp beyond the game", false, {}, 4, 8, {"Warp: E4M8 is not in this game (DOOM)"}, false},
      {"warp beyond the maps",
       true,
       {{"B.WAD", kDoom2Maps}},
       4,
       9,
       {"Warp: MAP33 is not in this game (DOOM II)"},
       false},
      {"a warp of 0 was never a map", false, {}, 0, 1, {}, false},
  };
  for (const CheckCase& c : cases) {
    for (const char key : {'R', 'T'}) {
      for (const char answer : {'\x1b', '\r'}) {
        SCOPED_TRACE(std::string(c.name) + " " + key + (answer == '\r' ? " Enter" : " Esc"));
        // Locals are destroyed in reverse order, so the current-directory guard goes before the
        // directory it points into.
        testing_support::TempDir game;
        testing_support::ScopedCurrentDirectory in(game.path());
        Prepare(game, c);
        // T is expected to show just the first of R's lines, and no box for the cases where only
        // the warp is wrong.
        const std::vector<std::string> problems = key == 'R' ? c.onR
                                                  : c.onT    ? std::vector<std::string>{c.onR[0]}
                                                             : std::vector<std::string>{};
        const std::string today = key == 'R' ? RunCommand() : "vantorB.bat\r";
        const std::vector<uint8_t> before = testing_support::VisiblePage();
        EXPECT_EQ(Press(key, !problems.empty(), answer), problems);
        // Without problems no box is expected and no answer is queued, so the Esc round must start
        // the game just like the Enter round.
        const bool started = problems.empty() || answer == '\r';
        EXPECT_EQ(loopEnded, started);
        EXPECT_EQ(TakeHandedOffCharacters(), started ? today : "");
        if (!started) {
          EXPECT_EQ(testing_support::VisiblePage(), before) << "as it was";
        }
      }
    }
  }
}

// The network editor's R looks at the slots only: a two-player game starts at its entry's
// episode, whatever the warp says.
TEST_F(StartCheckTest, TheNetworkEditorsRunLooksAtTheSlotsOnly) {
  const CheckCase warpOnly = {"warp beyond", false, {}, 4, 8, {}, false};
  // onR can stay empty here although onT is set: this test never calls Press() and compares the
  // box's first row itself.
  const CheckCase missing = {"missing", false, {{"GONE.WAD", "-"}}, 1, 1, {}, true};
  for (const CheckCase* c : {&warpOnly, &missing}) {
    for (const char answer : {'\x1b', '\r'}) {
      SCOPED_TRACE(std::string(c->name) + (answer == '\r' ? " Enter" : " Esc"));
      testing_support::TempDir game;
      testing_support::ScopedCurrentDirectory in(game.path());
      Prepare(game, *c);
      bool asked = false;
      // One MainLoopStep() takes both keys: the editor opened by 1 handles the R before the step
      // returns.
      keys().Type("1R");
      if (c->onT) {
        keys().Pause([&] {
          asked = ShownRows({12, 8, 69, 8})[0] == "Slot 1: GONE.WAD is not in the game directory";
        });
        keys().Type(std::string(1, answer));
      }
      const bool loopWentOn = MainLoopStep();
      EXPECT_EQ(asked, c->onT);
      const bool started = !c->onT || answer == '\r';
      EXPECT_EQ(!loopWentOn, started);
      EXPECT_EQ(TakeHandedOffCharacters(), started ? "vantorB.bat\r" : "");
    }
  }
}

}  // namespace
