// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "tests/support/headless_machine.h"
#include "tests/support/screen_rows.h"

namespace {

using testing_support::Area;
using testing_support::HeadlessMachine;
using testing_support::TextRows;
using Rows = std::vector<std::string>;

// Writes through the crt calls on a headless machine and reads the outcome back from the text
// screen, the cursor and the raw video memory. Window coordinates start at 1 and are relative to
// the window, while the packed corners and the BIOS cursor start at 0 and count from the screen's
// corner. Each test builds its own machine, so window, cursor and text start afresh.
TEST(Console, WriteWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  HeadlessMachine machine;
  for (int row = 0; row < 8; ++row) crt::Write(Text::Repeat('#', 80));
  // Five columns by three rows hold 15 cells, and 17 letters need a fourth row, so ABCDE scrolls
  // out and the cursor ends after PQ at 3,3.
  crt::Window(10, 5, 14, 7);
  crt::Write("ABCDEFGHIJKLMNOPQ");
  // One column more on each side than the window, to show that the filling around it stays.
  EXPECT_EQ(TextRows({9, 5, 15, 7}), (Rows{"#FGHIJ#", "#KLMNO#", "#PQ   #"}));
  EXPECT_EQ(crt::WhereX(), 3);
  EXPECT_EQ(crt::WhereY(), 3);
}

struct CodeCase {
  const char* name;
  const char* text;
  Rows rows;  // the window's two rows afterwards
  uint8_t x, y;
};

TEST(Console, WriteActsOnBellBackspaceLineFeedAndReturnAndDrawsEveryOtherCode) {
  // The window has six columns and two rows. In "A\n\nB" the first line feed goes to row 2 and the
  // second scrolls A away; the column stays 2 throughout, so B lands there and the cursor ends at
  // 3,2.
  const CodeCase cases[] = {
      {"bell shows nothing", "A\aB", {"AB    ", "      "}, 3, 1},
      {"backspace moves left", "AB\bC", {"AC    ", "      "}, 3, 1},
      {"backspace stops at the first column", "\bA", {"A     ", "      "}, 2, 1},
      {"return goes to column 1", "AB\rC", {"CB    ", "      "}, 2, 1},
      {"line feed keeps the column", "AB\nC", {"AB    ", "  C   "}, 4, 2},
      {"line feed on the last line scrolls", "A\n\nB", {"      ", " B    "}, 3, 2},
      {"other control codes are glyphs", "\x01\x1b\x7f", {"☺←⌂   ", "      "}, 4, 1},
  };
  for (const CodeCase& c : cases) {
    HeadlessMachine machine;
    crt::Window(3, 2, 8, 3);
    crt::Write(c.text);
    EXPECT_EQ(TextRows({3, 2, 8, 3}), c.rows) << c.name;
    EXPECT_EQ(crt::WhereX(), c.x) << c.name;
    EXPECT_EQ(crt::WhereY(), c.y) << c.name;
  }
}

TEST(Console, WriteLnIsReturnAndLineFeed) {
  HeadlessMachine machine;
  crt::Write("abc");
  crt::WriteLn();
  crt::Write("d");
  EXPECT_EQ(TextRows({1, 1, 4, 2}), (Rows{"abc ", "d   "}));
}

TEST(Console, ClearsUseTheCurrentAttribute) {
  HeadlessMachine machine;
  for (int row = 0; row < 4; ++row) crt::Write(Text::Repeat('x', 80));
  crt::Window(2, 1, 5, 3);
  crt::SetTextAttr(0x1E);
  // Column 2 of the window is screen column 3, so ClrEol blanks columns 3 to 5 and stops at the
  // window's edge, not the screen's.
  crt::GotoXY(2, 2);
  crt::ClrEol();
  EXPECT_EQ(TextRows({1, 2, 6, 2}), Rows{"xx   x"});
  // A row takes 160 bytes, a character and an attribute for each of 80 columns. This is the
  // attribute at row 2, column 3.
  EXPECT_EQ(bios::VideoMemory()[160 + 2 * 2 + 1], 0x1E);
  EXPECT_EQ(crt::WhereX(), 2);
  crt::ClrScr();
  EXPECT_EQ(TextRows({1, 1, 6, 4}), (Rows{"x    x", "x    x", "x    x", "xxxxxx"}));
  // Row 3, column 5: the window's last cell, so the clear has coloured it to the corner.
  EXPECT_EQ(bios::VideoMemory()[2 * 160 + 4 * 2 + 1], 0x1E);
  EXPECT_EQ(crt::WhereX(), 1);
  EXPECT_EQ(crt::WhereY(), 1);
}

TEST(Console, InsLineOpensABlankLineAndTheLastLineDropsOut) {
  HeadlessMachine machine;
  crt::Window(1, 1, 3, 3);
  // Eight letters leave the ninth cell free, so the text cannot scroll before InsLine moves bbb
  // down and pushes cc out.
  crt::Write("aaabbbcc");
  crt::GotoXY(1, 2);
  crt::InsLine();
  EXPECT_EQ(TextRows({1, 1, 4, 4}), (Rows{"aaa ", "    ", "bbb ", "    "}));
}

struct WindowCase {
  const char* name;
  uint8_t x1, y1, x2, y2;
};

TEST(Console, WindowIgnoresCornersOffTheScreenOrCrossed) {
  // Each case breaks one rule and keeps the others, so no other check can hide a missing one.
  const WindowCase cases[] = {
      {"column 0", 0, 1, 80, 25},       {"row 0", 1, 0, 80, 25},
      {"past column 80", 1, 1, 81, 25}, {"past the last row", 1, 1, 80, 26},
      {"columns crossed", 5, 1, 4, 10}, {"rows crossed", 1, 5, 80, 4},
  };
  for (const WindowCase& c : cases) {
    HeadlessMachine machine;
    crt::Window(3, 4, 20, 10);
    crt::GotoXY(2, 2);
    crt::Window(c.x1, c.y1, c.x2, c.y2);
    // The row is in the high byte and the column in the low one, both from 0: corner 3,4 gives
    // 0x0302 and corner 20,10 gives 0x0913. The refused call must also leave the cursor where it
    // was.
    EXPECT_EQ(crt::WindMin(), 0x0302) << c.name;
    EXPECT_EQ(crt::WindMax(), 0x0913) << c.name;
    EXPECT_EQ(crt::WhereX(), 2) << c.name;
  }
}

TEST(Console, WindowHoldsZeroBasedCornersAndHomesTheCursor) {
  HeadlessMachine machine(50);
  crt::Window(11, 9, 69, 50);
  EXPECT_EQ(crt::WindMin(), 0x080A);
  // Row 50 becomes 49, or 0x31, and column 69 becomes 68, or 0x44.
  EXPECT_EQ(crt::WindMax(), 0x3144);
  EXPECT_EQ(bios::CursorColumn(), 10);
  EXPECT_EQ(bios::CursorRow(), 8);
  EXPECT_EQ(crt::ScreenHeight(), 50);
}

TEST(Console, GotoXYOutsideTheWindowIsIgnored) {
  HeadlessMachine machine;
  crt::Window(10, 10, 19, 14);
  crt::GotoXY(3, 4);
  // The window is 10 by 5, so 11 and 6 are the first values past its edges and 0 the last before
  // them.
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {11, 1}, {1, 6}, {255, 255}}) {
    crt::GotoXY(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    EXPECT_EQ(crt::WhereX(), 3) << x << "," << y;
    EXPECT_EQ(crt::WhereY(), 4) << x << "," << y;
  }
}

TEST(Console, ReadKeyGivesAnExtendedKeyAsZeroThenItsScanCode) {
  HeadlessMachine machine;
  machine.keys().Extended(bios::ExtendedKey::kUp).Type("a");
  EXPECT_EQ(crt::ReadKey(), 0);
  // Half of the arrow key is still to be read: its scan code 72 counts as a waiting key.
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 72);
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 'a');
  EXPECT_FALSE(crt::KeyPressed());
}

// Corners put in place unchecked may reach past the page; the console then clips to the page.
TEST(Console, NothingOutsideTheVisiblePageIsEverWritten) {
  HeadlessMachine machine;
  uint8_t* video = bios::VideoMemory();
  // The visible page is 25 rows of 160 bytes. Everything behind it gets a marker, so a stray write
  // of another value shows.
  std::fill(video + 25 * 160, video + bios::kVideoMemorySize, uint8_t{0xAA});
  crt::SetWindowCorners(0x0000, 0xFFFF);
  crt::Write(Text::Repeat('z', 255));
  crt::WriteLn();
  crt::InsLine();
  crt::ClrEol();
  crt::ClrScr();
  // Starts the same calls from a cursor that is itself off the page, where an unclipped offset
  // would land in the marked memory or beyond.
  bios::SetCursorPosition(200, 200);
  crt::Write("off the page");
  crt::InsLine();
  crt::ClrEol();
  EXPECT_TRUE(std::all_of(video + 25 * 160, video + bios::kVideoMemorySize,
                          [](uint8_t b) { return b == 0xAA; }));
}

}  // namespace
