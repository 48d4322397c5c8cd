// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/start_up.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"

namespace {

using testing_support::Area;
using testing_support::AttributeLegend;
using testing_support::AttributeRows;
using testing_support::TextRows;

// The default colours: S screen, Y title, e/E the edges, H headings and the match colour,
// k black rules, W white and C light cyan on the panels, R the markers, b the catalogue box,
// L its ordinary lines.
const AttributeLegend kLegend = {{'S', 0x5F}, {'Y', 0x5E}, {'e', 0x58}, {'E', 0x85},
                                 {'H', 0x8E}, {'k', 0x80}, {'W', 0x8F}, {'C', 0x8B},
                                 {'R', 0x8C}, {'b', 0x10}, {'L', 0x1F}, {'c', 0xC0}};

// The tests here get a game directory with a slot stub and two WAD files, call Start with a number
// of rows and then read back the text page, the window, the cursor, the border and the loaded
// font. SetUp runs before the test body, so a test may replace the stub as long as it does so
// before Start. The start itself is left to each test because the row count differs.
class MainScreenTest : public frontend_testing::GameDirectoryTest {
 protected:
  void SetUp() override {
    // Slot 1 is stored in lower case and slot 2 with a space inside, yet the screen must show
    // BETA.WAD and E1.WAD. Only the first of them also exists as a file in the directory.
    WriteStub({"beta.wad", "E 1.WAD", "", "", "", "", "", "", ""});
    WriteWad("ALPHA.WAD", 2048);
    // The catalogue shows whole units of 1024 and drops the remainder: 2048 gives 2K, while 1023,
    // one short of a unit, gives 0K.
    WriteWad("BETA.WAD", 1023);
  }
};

// clang-format off
TEST_F(MainScreenTest, TwentyFiveRowsAfterStartUp) {
  ASSERT_TRUE(Start(25));
  // One string for each screen row, 80 cells wide though longer in bytes where line-drawing
  // characters occur. Slot n stands on row n + 4, so slot 1 is on row 5 and slot 9 on row 13. The
  // catalogue box covers columns 27 to 53 and rows 3 to 23, and its two files come in alphabetical
  // order.
  const std::vector<std::string> text = {
      "                            DOOM .WAD-File Setup v1.1                           ",
      " ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ",
      "    Current PWAD Files    ┌─────────────────────────┐          Commands:        ",
      "───────────────────────── │⋅ ALPHA   .WAD   2K     ⋅│ ──────────────────────────",
      " ─> 1: BETA.WAD           │⋅ BETA    .WAD   0K     ⋅│  [Sp]  Change PWads       ",
      "    2: E1.WAD             │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [Esc] Exit Program       ",
      "    3:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [←/→] Choose pWAD Cell   ",
      "    4:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [↑/↓] File Movement      ",
      "    5:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [I]   Show PWad Info     ",
      "    6:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [C]   Clear pWAD Cell    ",
      "    7:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [R]   Run Doom           ",
      "    8:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [S]   Run Doom Setup     ",
      "    9:                    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [T]   Run SerSetup       ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  [#]   Edit NetWork Set.  ",
      "───────────────────────── │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│ ──────────────────────────",
      " NorMaL SeTTingS:(ALT-N)  │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│     NetWork Settings:     ",
      "───────────────────────── │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│ ──────────────────────────",
      "  WARP    : EP;1 LVL;1    │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│  ─> 1:                    ",
      "  SKILL   : Baby-PLay     │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│     2:                    ",
      "  SoundFx : Yes           │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│     3:                    ",
      "  MusiC   : Yes           │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│     4:                    ",
      "  Sound   : Yes           │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│     5:                    ",
      "                          └─────────────────────────┘                           ",
      " ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ",
      "                    Move Cursor To A pWAD File To Setup With                    ",
  };
  // One legend letter for each cell, in the same row order as the text. Colour follows the printed
  // text, not the row: the title ends in column 53 and the S colour takes over there, and W covers
  // eight cells for BETA.WAD but six for E1.WAD. In the catalogue the BETA line has the match
  // colour H because slot 1 names that file, while ALPHA, which is in no slot, stays in L.
  const std::vector<std::string> attributes = {
      "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeS",
      "HHHHHHHHHHHHHHHHHHHHHHHHHSbbbbbbbbbbbbbbbbbbbbbbbbbbbSHHHHHHHHHHHHHHHHHHHHHHHHHH",
      "kkkkkkkkkkkkkkkkkkkkkkkkkSbbLLLLLLLLLLLLLLLLLLLLLLLbbSkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "WRRRCCCWWWWWWWWCCCCCCCCCCSbbHHHHHHHHHHHHHHHHHHHHHHHbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCWWWWWWCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "CCCCCCCCCCCCCCCCCCCCCCCCCSbbbbbbbbbbbbbbbbbbbbbbbbbbbSWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "kkkkkkkkkkkkkkkkkkkkkkkkkSbbbbbbbbbbbbbbbbbbbbbbbbbbbSkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "EHHHHHHHHHHHHHHHHHHHHHHHESbbbbbbbbbbbbbbbbbbbbbbbbbbbSHHHHHHHHHHHHHHHHHHHHHHHHHH",
      "kkkkkkkkkkkkkkkkkkkkkkkkkSbbbbbbbbbbbbbbbbbbbbbbbbbbbSkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "WWWWWWWWWWWWWWWWWWWWWWEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSWRRCCCCCCCCCCCCCCCCCCCCCCC",
      "WWWWWWWWWWWWWWWWWWWWWEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "WWWWWWWWWWWWWWWEEEEEEEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "WWWWWWWWWWWWWWWEEEEEEEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "WWWWWWWWWWWWWWWEEEEEEEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "EEEEEEEEEEEEEEEEEEEEEEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "SEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEES",
      "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYSSSSSSSSSSSSSSSSSSSS",
  };
  // An area is left, top, right, bottom, counted from 1 with both ends included, so this one
  // yields 25 rows of 80 cells.
  EXPECT_EQ(TextRows(Area{1, 1, 80, 25}), text);
  // Checked apart from the text, since a blank in the wrong colour looks the same in the text
  // rows.
  EXPECT_EQ(AttributeRows(Area{1, 1, 80, 25}, kLegend), attributes);
}

// With 50 rows the panels and the lower edge on row 24 stay where they are at 25 rows. The box
// grows down to row 48 and the prompt goes to row 50, the last one.
TEST_F(MainScreenTest, FiftyRowsMoveOnlyTheCatalogueBoxAndThePrompt) {
  ASSERT_TRUE(Start(50));
  // These 29 strings are rows 22 to 50. Row 22 is the last one whose text is the same at both
  // heights; on row 23 the box used to close and now runs on. The box is drawn over the lower
  // edge, which therefore shows only to its left and right on row 24.
  const std::vector<std::string> text = {
      "  Sound   : Yes           │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│     5:                    ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      " ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄│⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          │⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅⋅│                           ",
      "                          └─────────────────────────┘                           ",
      "                                                                                ",
      "                    Move Cursor To A pWAD File To Setup With                    ",
  };
  // Below row 24 everything outside the box keeps the screen colour S, so a panel that stretched
  // with the screen height would show up here. On row 24 the edge colour E reaches right up to the
  // box, without the S column that separates box and panels on the rows above.
  const std::vector<std::string> attributes = {
      "WWWWWWWWWWWWWWWEEEEEEEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "EEEEEEEEEEEEEEEEEEEEEEEEESbbbbbbbbbbbbbbbbbbbbbbbbbbbSCCCCCCCCCCCCCCCCCCCCCCCCCC",
      "SEEEEEEEEEEEEEEEEEEEEEEEEEbbbbbbbbbbbbbbbbbbbbbbbbbbbEEEEEEEEEEEEEEEEEEEEEEEEEES",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSbbbbbbbbbbbbbbbbbbbbbbbbbbbSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
      "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYSSSSSSSSSSSSSSSSSSSS",
  };
  // The top is 22 and the bottom 50, which must agree with the 29 strings in each list; a row
  // added to one of them shifts all that follow.
  EXPECT_EQ(TextRows(Area{1, 22, 80, 50}), text);
  EXPECT_EQ(AttributeRows(Area{1, 22, 80, 50}, kLegend), attributes);
}
// clang-format on

// A cell may hold any byte; the console's codes 7, 8, 10 and 13 in it would move the writing
// out of its line and scroll the slot panel.
TEST_F(MainScreenTest, SlotNamesWithConsoleCodesStayInTheirCells) {
  // This replaces the stub from SetUp. Slot 1 holds code 13, and slot 9 holds 10, 8 and 7, so all
  // four codes occur. Three line feeds starting on row 13 would run past row 14, the blank row
  // that ends the slot panel.
  WriteStub({"A\rB", "", "", "", "", "", "", "", "\n\n\nX\x08\x07"});
  ASSERT_TRUE(Start(25));
  // Raw bytes are compared here, because the codes themselves must be found in the cells. The
  // marker, number and name take 10 cells and the 15 blanks fill the panel's 25 columns; C4 is the
  // horizontal line of code page 437.
  EXPECT_EQ(testing_support::RowBytes({1, 5, 25, 5}),
            std::string(" \xC4> 1: A\rB") + std::string(15, ' '));
  // Four blanks, the number, the colon, a blank and six name bytes make 13 cells, and 12 blanks
  // complete the 25.
  EXPECT_EQ(testing_support::RowBytes({1, 13, 25, 13}),
            std::string("    9: \n\n\nX\x08\x07") + std::string(12, ' '));
  // Rows 6 to 12 are the empty slots 2 to 8, hence row - 4. A scrolled panel would put the wrong
  // number on a row, and a name that left its line would show among the 19 blanks.
  for (unsigned row = 6; row <= 12; ++row)
    EXPECT_EQ(testing_support::RowBytes({1, row, 25, row}),
              "    " + std::to_string(row - 4) + ":" + std::string(19, ' '))
        << "row " << row;
  // Anything written below slot 9 would land on this row.
  EXPECT_EQ(testing_support::RowBytes({1, 14, 25, 14}), std::string(25, ' '));
}

// The state that start-up leaves behind matters as much as the picture, since later console output
// goes to whatever window is current.
TEST_F(MainScreenTest, LeavesTheCatalogueWindowCurrentAndTheCursorHidden) {
  ASSERT_TRUE(Start(50));
  // The row is in the high byte and the column in the low byte, both counted from 0: 3 and 28 mean
  // row 4, column 29. That is inside the box frame and its column of dots.
  EXPECT_EQ(crt::WindMin(), (3 << 8) | 28);
  // Row 47, column 51. The window is thus 23 columns wide and 44 rows high, and ends one row above
  // the box's bottom line on row 48.
  EXPECT_EQ(crt::WindMax(), (46 << 8) | 50);
  // The high byte is the cursor's first scan line and the low byte its last. A first line of 1
  // after a last line of 0 leaves nothing to draw.
  EXPECT_EQ(bios::CursorType(), 0x0100);
  EXPECT_EQ(bios::BorderRegister(), 48 + 5);
  // With blinking off, bit 7 of an attribute selects a bright background. The panel colours in the
  // legend, such as 0x8F and 0x85, have that bit set and would flash otherwise.
  EXPECT_FALSE(bios::Blinking());
}

// The glyphs are looked up by character code after each start, where a null result means that the
// code still has the ordinary font shape.
TEST_F(MainScreenTest, SkillGlyphsAreLoadedBelowFortyThreeRowsOnly) {
  struct Case {
    // A uint8_t prints as a character, which is why the failure message converts it to int.
    uint8_t rows;
    bool loaded;
  };
  // The case with glyphs comes first, so the other two also show that a later start does not keep
  // what an earlier one loaded.
  for (const Case c : {Case{25, true}, Case{43, false}, Case{50, false}}) {
    ASSERT_TRUE(Start(c.rows));
    // Two separate runs of codes, 0 to 4 and 14 to 17, and all nine must agree with the expected
    // value.
    for (int code : {0, 1, 2, 3, 4, 14, 15, 16, 17})
      EXPECT_EQ(bios::LoadedGlyph(static_cast<uint8_t>(code)) != nullptr, c.loaded)
          << int{c.rows} << " rows, code " << code;
    // Code 5 follows directly on the first run, so loading one glyph too many is noticed at every
    // height.
    EXPECT_EQ(bios::LoadedGlyph(5), nullptr);
  }
  // The loop ended with 50 rows, where no glyph is loaded; without this new start the pointer
  // compared below would be null.
  ASSERT_TRUE(Start(25));
  // A glyph is 16 bytes, one for each scan line, and all of them are compared, so a shape moved by
  // a single line fails.
  const uint8_t shapeOfN[16] = {0x00, 0x00, 0xC6, 0xE6, 0xF6, 0xFE, 0xDE, 0xCE,
                                0xCE, 0xCE, 0xCE, 0xC6, 0x84, 0x84, 0x00, 0x00};
  EXPECT_TRUE(std::equal(shapeOfN, shapeOfN + 16, bios::LoadedGlyph(0)));
}

}  // namespace
