// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "settings/warp_grid.h"
#include "state/front_end_state.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wad_bytes.h"

namespace settings_testing {
namespace {

using bios::ExtendedKey;
using testing_support::AttrAt;
using testing_support::CharAt;
using testing_support::WadBytes;

// Runs WarpGrid for games of different shapes and with add-on WADs named in the slots. Keys and
// Pause callbacks are queued first, and WarpGrid then works through them in that order, so a
// callback sees the screen as the keys before it left it. The callbacks copy what they see into
// locals, which are checked after WarpGrid has returned. Game, SlotTexts and Config are shared
// state that has to be set before the call.
class WarpGridGameTest : public SettingsTest {
 protected:
  // Puts the name in slot n and writes a file of that name into the test's directory, which is
  // also the current one, so the bare name leads to the file.
  void Slot(uint8_t n, const char* name, const std::string& bytes) {
    SlotTexts[n] = name;
    dir.Write(name, bytes);
  }
  std::string LineAt(unsigned y, unsigned x1, unsigned x2) {
    // The area is one row high, so the first row returned is the one asked for. Columns and rows
    // count from 1 and both ends are included.
    return testing_support::TextRows({x1, y, x2, y})[0];
  }
  // Must stay declared before inside, whose initialiser already needs the path of the finished
  // directory.
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDirectory inside{dir.path()};
};

struct ShapeCase {
  const char* name;
  GameKind kind;
  // The box's right edge stays at column 62 and its top at row 10, so these two fix its size. The
  // legend's left edge lies 18 columns before the box's: 30 and 12, 20 and 2, 28 and 10.
  unsigned left, bottom, legendLeft;
  std::string firstRow;   // the grid's first line, inside the box
  std::vector<int> keys;  // -1 Up, +1 Down, -2 Left, +2 Right; then Space and Enter
  uint8_t column, row;    // stored after
};

TEST_F(WarpGridGameTest, TheBoxWidensToTheLeftForTheGamesColumns) {
  // All rows start at column 1, row 1. For the numbered maps, Up wraps to 4,8 and a second Up
  // gives 4,7; Right then wraps to 1,7 and a second Right reaches 2,7, the stored result. With one
  // episode, Left has nowhere to go and stays at 1,9.
  const ShapeCase cases[] = {
      {"one episode", {false, 1, ""}, 30, 21, 12, "√ E1-LVL1 " + Repeat("⋅", 21), {-1, -2}, 1, 9},
      {"three episodes", {false, 3, ""}, 30, 21, 12, "√ E1-LVL1   E2-LVL1   E3-LVL1⋅⋅", {-2}, 3, 1},
      {"four episodes",
       {false, 4, ""},
       20,
       21,
       2,
       "√ E1-LVL1   E2-LVL1   E3-LVL1   E4-LVL1⋅⋅",
       {-1, +2},
       1,
       9},
      {"numbered maps",
       {true, 3, ""},
       28,
       20,
       10,
       "√ MAP01   MAP09   MAP17   MAP25⋅⋅",
       {-1, -1, +2, +2},
       2,
       7},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp covers the screen once per test, so later rows need the pattern, the window and the
    // attribute put back here.
    CoverScreen();
    Game = c.kind;
    Config.Normal.WarpEpisode = 1, Config.Normal.WarpLevel = 1;
    std::string top, first, bottomLeft, legendCorner, right;
    // Queued ahead of the arrow keys, so the first line is seen with the check mark and the cursor
    // still on the starting cell.
    keys().Pause([&] {
      top = LineAt(10, c.left, c.left);
      first = LineAt(11, c.left + 1, 61);
      bottomLeft = LineAt(c.bottom, c.left, c.left);
      legendCorner = LineAt(7, c.legendLeft, c.legendLeft);
      right = LineAt(c.bottom, 62, 62);
    });
    for (int key : c.keys) {
      if (key == -1) keys().Extended(ExtendedKey::kUp);
      if (key == +1) keys().Extended(ExtendedKey::kDown);
      if (key == -2) keys().Extended(ExtendedKey::kLeft);
      if (key == +2) keys().Extended(ExtendedKey::kRight);
    }
    // Space moves the check mark to the cursor's cell and Enter stores it; without the Space the
    // arrows would change nothing in Config.
    keys().Type(" \r");
    WarpGrid();
    EXPECT_EQ(top, "┌");
    EXPECT_EQ(first, c.firstRow);
    EXPECT_EQ(bottomLeft, "└");
    EXPECT_EQ(right, "┘");
    EXPECT_EQ(legendCorner, "┌");
    EXPECT_EQ(Config.Normal.WarpEpisode, c.column);
    EXPECT_EQ(Config.Normal.WarpLevel, c.row);
  }
}

TEST_F(WarpGridGameTest, HeldMapsStandApartAndTheLineNamesTheMapUnderTheCursor) {
  Game = {true, 3, "DOOM2.WAD"};
  // MAP07 gets a title from UMAPINFO and MAP30 gets none, which gives both forms of the line under
  // the grid: with a title, and with the file name alone.
  Slot(1, "SUNLUST.WAD",
       WadBytes("PWAD", {{"MAP07", ""},
                         {"THINGS", "t"},
                         {"MAP30", ""},
                         {"UMAPINFO", "map MAP07 { levelname = \"Dead Simple\" }"}}));
  // This slot and the next name a file that is no WAD and one that does not exist. Neither may
  // disturb what is shown for slot 1.
  Slot(4, "NOTAWAD.WAD", "just text");
  Slot(5, "GONE.WAD", "");
  std::filesystem::remove(dir.path() / "GONE.WAD");
  Config.Normal.WarpEpisode = 1, Config.Normal.WarpLevel = 7;
  std::string onMap07, onMap08, onMap30;
  uint8_t map07 = 0, map30 = 0, map08 = 0, map07Away = 0;
  keys().Pause([&] { onMap07 = LineAt(19, 29, 61); });
  keys().Extended(ExtendedKey::kDown);
  keys().Pause([&] {
    onMap08 = LineAt(19, 29, 61);
    // Numbered maps start at row 11 and column 31, so MAP07 is at row 17. The fourth column starts
    // 24 cells further right, which puts MAP30 at 55,16.
    map07Away = AttrAt(31, 17);
  });
  keys().Extended(ExtendedKey::kLeft);  // MAP32
  keys().Extended(ExtendedKey::kUp);
  keys().Extended(ExtendedKey::kUp);  // MAP30
  keys().Pause([&] {
    onMap30 = LineAt(19, 29, 61);
    map07 = AttrAt(31, 17);
    map08 = AttrAt(31, 18);
    map30 = AttrAt(55, 16);
  });
  keys().Key(27);
  WarpGrid();
  EXPECT_EQ(onMap07, "MAP07 Dead Simple (SUNLUST.WAD)  ");
  // The line is 33 cells wide, columns 29 to 61. No slot holds MAP08, so moving there has to wipe
  // the text left by MAP07.
  EXPECT_EQ(onMap08, std::string(33, ' '));
  EXPECT_EQ(onMap30, "MAP30 (SUNLUST.WAD)" + std::string(14, ' '));
  EXPECT_EQ(map07, 0x70 | kHeldMapColour);
  EXPECT_EQ(map07Away, 0x70 | kHeldMapColour);
  EXPECT_EQ(map08, 0x70);
  EXPECT_EQ(map30, 0x6E) << "the cursor's cell";
}

// Bytes from a PWAD are drawn as glyphs and cut at the box: a control code moves nothing and a
// long title ends at the frame.
TEST_F(WarpGridGameTest, HostileTitlesAreGlyphsCutToTheLine) {
  Game = {true, 3, "DOOM2.WAD"};
  const std::string hostile = "\x1b[2J\a\b\r\nX" + std::string(300, 'y');
  // The title has no closing quote, so nothing but the end of the lump limits it.
  Slot(1, "EVIL.WAD", WadBytes("PWAD", {{"MAP01", ""}, {"MAPINFO", "map MAP01 \"" + hostile}}));
  Config.Normal.WarpEpisode = 1, Config.Normal.WarpLevel = 1;
  // Taken before WarpGrid draws, as the reference for finding cells changed outside the box and
  // the legend.
  const std::vector<uint8_t> before = VisiblePage();
  std::string line;
  std::vector<std::string> changed;
  keys().Pause([&] {
    line = testing_support::RowBytes({29, 19, 61, 19});
    changed = ChangedOutside(before, {{28, 10, 62, 20}, {10, 7, 28, 12}});
  });
  keys().Key(27);
  WarpGrid();
  // "MAP01 " takes 6 of the 33 cells and the codes with the X take 9, which leaves room for 18 of
  // the 300 letters.
  EXPECT_EQ(line, "MAP01 " + std::string("\x1b[2J\a\b\r\nX") + std::string(18, 'y'));
  // The streamed text is evaluated only when the check fails, so changed[0] is not touched while
  // the list is empty.
  EXPECT_TRUE(changed.empty()) << changed.size() << " cells, first " << changed[0];
  EXPECT_EQ(CharAt(62, 19), '.') << "the grid is gone again";
}

}  // namespace
}  // namespace settings_testing
