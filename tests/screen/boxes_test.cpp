// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/console.h"
#include "screen/colour_text.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace {

using testing_support::AttributeRows;
using testing_support::TextRows;
using testing_support::ToolkitTest;
using Rows = std::vector<std::string>;
using Boxes = ToolkitTest;

// Draws boxes on the toolkit's screen and checks the frame, the fill, the colours and the window
// left behind. The corners given to DrawSingleBox count from 1, while WindMin and WindMax count
// from 0, with the row in the high byte and the column in the low one. A box that is drawn makes
// its inside the window; one that is refused must leave window, attribute and screen as they were.
TEST_F(Boxes, ASmallBoxIsFramedFilledWith255AndBecomesTheWindow) {
  DrawSingleBox(3, 2, 8, 5, 14, 1);
  EXPECT_EQ(TextRows({2, 1, 9, 6}), (Rows{
                                        "        ",
                                        " ┌────┐ ",
                                        " │⋅⋅⋅⋅│ ",
                                        " │⋅⋅⋅⋅│ ",
                                        " └────┘ ",
                                        "        ",
                                    }));
  EXPECT_EQ(AttributeRows({2, 1, 9, 6}, {{'.', 0x07}, {'b', 0x1E}}), (Rows{
                                                                         "........",
                                                                         ".bbbbbb.",
                                                                         ".bbbbbb.",
                                                                         ".bbbbbb.",
                                                                         ".bbbbbb.",
                                                                         "........",
                                                                     }));
  // The inside runs from column 4, row 3 to column 7, row 4; counted from 0 that is 0x0203 and
  // 0x0306.
  EXPECT_EQ(crt::WindMin(), 0x0203);
  EXPECT_EQ(crt::WindMax(), 0x0306);
  // WhereX and WhereY count within the new window, so its first cell is 1, 1.
  EXPECT_EQ(crt::WhereX(), 1);
  EXPECT_EQ(crt::WhereY(), 1);
  EXPECT_EQ(crt::TextAttr(), 0x1E);
}

TEST_F(Boxes, TheFrontEndsBoxLeavesItsInsideAsTheWindow) {
  DrawSingleBox(10, 8, 70, 17, 15, 4);
  EXPECT_EQ(crt::WindMin(), (8 << 8) | 10);
  EXPECT_EQ(crt::WindMax(), (15 << 8) | 68);
  // The BIOS counts from 0 over the whole screen, so the cursor on the inside's first cell, column
  // 11 and row 9, reads 10 and 8.
  EXPECT_EQ(bios::CursorColumn(), 10);
  EXPECT_EQ(bios::CursorRow(), 8);
  EXPECT_EQ(TextRows({10, 8, 10, 17}).front(), "┌");
  EXPECT_EQ(TextRows({70, 17, 70, 17}).front(), "┘");
  // Columns 11 to 69 are 59 cells, and each line glyph takes three bytes in UTF-8.
  EXPECT_EQ(TextRows({11, 17, 69, 17}).front().size(), 59u * 3);
}

TEST_F(Boxes, ABoxOnTheLastCellOfTheScreenDoesNotScroll) {
  // Ordinary console output into the last cell of the screen would scroll it; this line would then
  // be gone from row 1.
  WriteAt(1, 1, "top line");
  DrawSingleBox(1, 20, 80, 25, 7, 0);
  EXPECT_EQ(TextRows({1, 1, 8, 1}), Rows{"top line"});
  EXPECT_EQ(TextRows({79, 24, 80, 25}), (Rows{"⋅│", "─┘"}));
}

TEST_F(Boxes, ABoxTwoRowsHighHasNoInnerRows) {
  DrawSingleBox(1, 1, 4, 2, 7, 0);
  // The area read is one column and one row larger than the box, to show that nothing is drawn
  // beyond the frame.
  EXPECT_EQ(TextRows({1, 1, 5, 3}), (Rows{"┌──┐ ", "└──┘ ", "     "}));
}

struct BoxCase {
  const char* name;
  uint8_t x1, y1, x2, y2;
};

TEST_F(Boxes, ABoxWithoutAnInsideOrOffTheScreenDrawsNothing) {
  const BoxCase cases[] = {
      {"one column", 5, 5, 5, 9},       {"one row", 5, 5, 9, 5},
      {"crossed", 9, 9, 5, 5},          {"column 0", 0, 1, 10, 5},
      {"past column 80", 70, 1, 81, 5}, {"past the last row", 1, 20, 10, 26},
  };
  for (const BoxCase& c : cases) {
    // Set anew for each case, so that a change made by one does not pass to the next. The corners
    // become 0x0101 and 0x1327 (row 19, column 39 from 0), unlike those of the full screen, so a
    // reset would show.
    crt::Window(2, 2, 40, 20);
    crt::SetTextAttr(0x07);
    DrawSingleBox(c.x1, c.y1, c.x2, c.y2, 15, 1);
    EXPECT_EQ(crt::WindMin(), 0x0101) << c.name;
    EXPECT_EQ(crt::WindMax(), 0x1327) << c.name;
    EXPECT_EQ(crt::TextAttr(), 0x07) << c.name;
    for (unsigned y = 1; y <= 25; ++y) {
      EXPECT_EQ(TextRows(testing_support::Row(y)), Rows{std::string(80, ' ')}) << c.name;
    }
  }
}

}  // namespace
