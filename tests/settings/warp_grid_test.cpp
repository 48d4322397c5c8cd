// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/warp_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "state/front_end_state.h"
#include "tests/settings/settings_fixture.h"

namespace settings_testing {
namespace {

using bios::ExtendedKey;

// Tests the cell arithmetic of the warp grid by itself and then the grid as drawn and operated.
// NextWarpCell and SideWarpCell take a packed cell, a step and a shape given as columns and rows,
// and need no screen. The later tests set the stored cell in Config, queue keys and callbacks, and
// then call WarpGrid, which works through the queue. What they expect on the screen is this shape,
// three columns of nine rows.
constexpr WarpShape kThreeEpisodes = {3, 9};

struct RingCase {
  uint8_t episode, level;
  int step;
  uint8_t nextEpisode, nextLevel;
};

TEST(NextWarpCellTest, TheGridIsOneRingOfTwentySevenCells) {
  // The ring runs down a column and on to the top of the next: a step forward from 1,9 gives 2,1,
  // and a step back from 1,1 gives 3,9.
  const RingCase cases[] = {
      {1, 1, -1, 3, 9}, {1, 9, +1, 2, 1}, {3, 9, +1, 1, 1}, {2, 1, -1, 1, 9},
      {3, 1, -1, 2, 9}, {2, 5, +1, 2, 6}, {2, 5, -1, 2, 4},
  };
  for (const RingCase& c : cases) {
    EXPECT_EQ(NextWarpCell(WarpCell(c.episode, c.level), c.step, kThreeEpisodes),
              WarpCell(c.nextEpisode, c.nextLevel))
        << "E" << int{c.episode} << " level " << int{c.level} << " step " << c.step;
  }
  uint8_t cell = WarpCell(1, 1);
  // 3 columns of 9 rows make 27 steps for a full lap, so the walk has to end where it began.
  for (int i = 0; i < 27; ++i) cell = NextWarpCell(cell, +1, kThreeEpisodes);
  EXPECT_EQ(cell, WarpCell(1, 1));
}

struct ShapeCase {
  WarpShape shape;
  uint8_t column, row;
  // The sideways codes are doubled so that they differ from Up and Down; halving them gives the
  // step of -1 or +1.
  int key;  // -1 Up, +1 Down, -2 Left, +2 Right
  uint8_t nextColumn, nextRow;
};

TEST(NextWarpCellTest, EveryShapeWrapsUpDownLeftAndRight) {
  // The numbered maps fill 4 columns of 8 rows, 32 cells, so their columns wrap after row 8 and
  // not after row 9.
  const WarpShape one = {1, 9}, four = {4, 9}, maps = {4, 8};
  const ShapeCase cases[] = {
      {one, 1, 1, -1, 1, 9},
      {one, 1, 9, +1, 1, 1},
      {one, 1, 5, -2, 1, 5},
      {one, 1, 5, +2, 1, 5},
      {four, 1, 1, -1, 4, 9},
      {four, 3, 9, +1, 4, 1},
      {four, 4, 9, +1, 1, 1},
      {four, 1, 4, -2, 4, 4},
      {four, 4, 4, +2, 1, 4},
      {four, 2, 4, +2, 3, 4},
      {kThreeEpisodes, 3, 2, +2, 1, 2},
      {kThreeEpisodes, 1, 2, -2, 3, 2},
      {maps, 1, 1, -1, 4, 8},
      {maps, 1, 8, +1, 2, 1},
      {maps, 4, 8, +1, 1, 1},
      {maps, 2, 7, -1, 2, 6},
      {maps, 1, 7, -2, 4, 7},
      {maps, 4, 7, +2, 1, 7},
      {maps, 3, 1, -2, 2, 1},
  };
  for (const ShapeCase& c : cases) {
    const uint8_t cell = WarpCell(c.column, c.row);
    // Up and Down follow the ring through all columns. Left and Right keep the row and wrap within
    // it: with four columns, Left from 1,4 gives 4,4, and with a single column the cell stays the
    // same.
    const uint8_t next = c.key == -1 || c.key == +1 ? NextWarpCell(cell, c.key, c.shape)
                                                    : SideWarpCell(cell, c.key / 2, c.shape);
    EXPECT_EQ(next, WarpCell(c.nextColumn, c.nextRow))
        << int{c.shape.columns} << "x" << int{c.shape.rows} << " at " << int{c.column} << ","
        << int{c.row} << " key " << c.key;
  }
  for (const WarpShape& shape : {one, kThreeEpisodes, four, maps}) {
    uint8_t cell = WarpCell(1, 1);
    // The lap length comes from the shape, 9, 27, 36 and 32 steps, so a ring that skipped or
    // repeated a cell would miss the start.
    for (int i = 0; i < shape.columns * shape.rows; ++i) cell = NextWarpCell(cell, +1, shape);
    EXPECT_EQ(cell, WarpCell(1, 1)) << "one ring of all cells";
  }
}

// Includes the frame: 33 columns by 12 rows, with 31 columns inside. The nine levels are on rows
// 11 to 19.
const Area kGrid = {30, 10, 62, 21};
// The letters stand for the plain grid, the cursor's cell, the check mark and the place a moved
// mark has left. 0x77 has equal text and background colours, so nothing can be seen there.
const testing_support::AttributeLegend kColours = {
    {'g', 0x70}, {'h', 0x6E}, {'m', 0x7B}, {'e', 0x77}};

class WarpGridTest : public SettingsTest {
 protected:
  void Down(int times) {
    // Zero or a negative count queues no key.
    for (int i = 0; i < times; ++i) keys().Extended(ExtendedKey::kDown);
  }
  void Look(std::vector<std::string>& text, std::vector<std::string>& colours) {
    // The callback writes through references when WarpGrid reaches it, so the caller's vectors
    // must outlive that call.
    keys().Pause([&] {
      text = TextRows(kGrid);
      colours = AttributeRows({31, 11, 61, 19}, kColours);
    });
  }
};

TEST_F(WarpGridTest, OpensWithTheStoredCellMarkedAndHighlighted) {
  Config.Normal.WarpEpisode = 2, Config.Normal.WarpLevel = 3;
  std::vector<std::string> text, colours, legend;
  Look(text, colours);
  keys().Pause([&] { legend = TextRows({12, 7, 28, 12}); });
  keys().Key(27);
  WarpGrid();
  std::vector<std::string> expected = {"┌───────────────────────────────┐"};
  for (int n = 1; n <= 9; ++n) {
    const std::string l = std::to_string(n);
    std::string line = "  E1-LVL" + l + "   E2-LVL" + l + "   E3-LVL" + l + "⋅⋅";
    // The check mark takes several bytes and cannot be assigned to one char, so a star holds its
    // place until the loop below swaps it. Index 10 is two cells before E2.
    if (n == 3) line[10] = '*';
    expected.push_back("│" + line + "│");
  }
  expected.push_back("│" + Repeat(" ", 31) + "│");
  expected.push_back("└───────────────────────────────┘");
  for (std::string& row : expected) {
    const size_t star = row.find('*');
    if (star != std::string::npos) row.replace(star, 1, "√");
  }
  EXPECT_EQ(text, expected);
  // The highlight covers nine cells, the name of seven characters with a blank on either side. The
  // mark just before it has a colour of its own.
  EXPECT_EQ(colours[2], "ggggggggggmhhhhhhhhhggggggggggg");
  EXPECT_EQ(colours[0], std::string(31, 'g'));
  EXPECT_EQ(legend[2], "│ Cr   = Save⋅⋅⋅│");
  EXPECT_EQ(legend[3], "│ Esc  = Abort⋅⋅│");
}

TEST_F(WarpGridTest, SpaceMovesTheCheckMarkAndEnterStoresIt) {
  std::vector<std::string> text, colours;
  // From the default E1 level 1, 8 steps reach level 9, the ninth E2 level 1 and the eleventh E2
  // level 3.
  Down(11);  // E2 level 3
  keys().Type(" ");
  // Looks between Space and Enter, while the grid is still open and the mark has already moved.
  Look(text, colours);
  keys().Type("\r");
  WarpGrid();
  EXPECT_EQ(Config.Normal.WarpEpisode, 2);
  EXPECT_EQ(Config.Normal.WarpLevel, 3);
  // The old cell at E1 level 1 has lost its mark, and the cursor's colour has gone from it as
  // well.
  EXPECT_EQ(colours[0].substr(0, 10), "eggggggggg");
  EXPECT_EQ(colours[2].substr(9, 11), "gmhhhhhhhhh");
}

struct ChoiceCase {
  const char* name;
  uint8_t episode, level;  // stored
  // A negative count stands for a single Up.
  int downs;
  const char* keys;
  uint8_t storedEpisode, storedLevel;
};

TEST_F(WarpGridTest, OnlyEnterAfterSpaceChangesTheStoredCell) {
  // A stored 0 is corrected on opening, so it changes even on Esc. A cell beyond the grid is kept
  // until Space and Enter replace it, though the cursor starts on the nearest one, with column and
  // row limited separately: 7,12 starts on 3,9 and one Down wraps to 1,1, while 4,2 starts on 3,2
  // and moves to 3,3.
  const ChoiceCase cases[] = {
      {"Enter without Space", 1, 4, 3, "\r", 1, 4},
      {"Esc after Space", 1, 4, 3, " \x1b", 1, 4},
      {"Space then Enter", 1, 4, 3, " \r", 1, 7},
      {"Up from E1 level 1 reaches E3 level 9", 1, 1, -1, " \r", 3, 9},
      {"a stored 0 becomes 1 even on Esc", 0, 0, 0, "\x1b", 1, 1},
      {"a cell outside the grid is kept by Enter", 7, 12, 0, "\r", 7, 12},
      {"a cell outside the grid starts on the nearest, E3 level 9", 7, 12, 1, " \r", 1, 1},
      {"E4 level 2 starts on E3 level 2", 4, 2, 1, " \r", 3, 3},
  };
  for (const ChoiceCase& c : cases) {
    // Set anew for each row, because WarpGrid may have stored the previous row's choice.
    Config.Normal.WarpEpisode = c.episode, Config.Normal.WarpLevel = c.level;
    if (c.downs < 0) keys().Extended(ExtendedKey::kUp);
    Down(c.downs > 0 ? c.downs : 0);
    keys().Type(c.keys);
    WarpGrid();
    EXPECT_EQ(Config.Normal.WarpEpisode, c.storedEpisode) << c.name;
    EXPECT_EQ(Config.Normal.WarpLevel, c.storedLevel) << c.name;
  }
}

TEST_F(WarpGridTest, ACellOutsideTheGridShowsNoMark) {
  Config.Normal.WarpEpisode = 4, Config.Normal.WarpLevel = 2;
  std::vector<std::string> text, colours;
  Look(text, colours);
  keys().Key(27);
  WarpGrid();
  for (const std::string& row : text) EXPECT_EQ(row.find("√"), std::string::npos) << row;
  // Level 2 is the second line. The g at index 20 is where a mark for E3 would be, so the cursor
  // is drawn there without one.
  EXPECT_EQ(colours[1].substr(20, 10), "ghhhhhhhhh") << "the nearest cell, E3 level 2";
}

TEST_F(WarpGridTest, LeavingRestoresEveryCell) {
  const std::vector<uint8_t> before = VisiblePage();
  Down(5);
  // The second Space falls on the cell that already has the mark, so the screen is also restored
  // after a repeated choice.
  keys().Type("  \r");
  WarpGrid();
  // Compares characters and attributes of the whole page, so one cell left over from the box or
  // the legend fails the test.
  EXPECT_EQ(VisiblePage(), before);
}

}  // namespace
}  // namespace settings_testing
