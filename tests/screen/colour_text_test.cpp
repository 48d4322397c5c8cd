// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/colour_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace {

using testing_support::AttributeRows;
using testing_support::TextRows;
using testing_support::ToolkitTest;
using Rows = std::vector<std::string>;
using ColourText = ToolkitTest;

// Checks how colours are packed into the attribute, how the control codes in a text change colour,
// cursor and window, and how a text is centred. An attribute is the background times 16 plus the
// foreground. The calls work on the console's current window, cursor and attribute, so the tests
// set what they depend on first. Writing goes by window coordinates, while the checks read the
// screen by its own columns and rows.
TEST_F(ColourText, SetColoursAndSetForeground) {
  SetColours(14, 1);
  EXPECT_EQ(crt::TextAttr(), 0x1E);
  SetColours(15, 15);
  EXPECT_EQ(crt::TextAttr(), 0xFF);
  // 17 * 16 + 3 is 275, or 0x113, of which 0x13 is left.
  SetColours(3, 17);  // taken to 8 bits
  EXPECT_EQ(crt::TextAttr(), 0x13);
  crt::SetTextAttr(0xC7);
  SetForeground(2);
  EXPECT_EQ(crt::TextAttr(), 0xC2);
}

TEST_F(ColourText, WriteAtColoursMovesThenSetsColoursThenWrites) {
  crt::Window(5, 3, 30, 10);
  // Column 2, row 3 of a window that starts at 5, 3 is column 6, row 5 of the screen.
  WriteAtColours(2, 3, "Hi", 15, 4);
  EXPECT_EQ(TextRows({6, 5, 7, 5}), Rows{"Hi"});
  EXPECT_EQ(testing_support::AttrAt(6, 5), 0x4F);
  EXPECT_EQ(crt::TextAttr(), 0x4F);
  // WriteAt takes no colours and writes in the attribute the call before it left.
  WriteAt(1, 1, "x");
  EXPECT_EQ(testing_support::CharAt(5, 3), 'x');
  EXPECT_EQ(testing_support::AttrAt(5, 3), 0x4F);
}

struct CodeCase {
  uint8_t code;
  uint8_t attributeAfter;  // entered with 0x5A
};

TEST_F(ColourText, ColourCodesChangeOnlyTheForegroundButSeventeen) {
  // Codes 1 to 12 give the foreground of the same number. 13 is absent, being a new line, so 14 to
  // 16 give one less than their number: 16 gives 15, 0x5F. 18 clears the foreground alone, 17 the
  // background too.
  const CodeCase cases[] = {
      {1, 0x51},  {2, 0x52},  {3, 0x53},  {4, 0x54},  {5, 0x55},  {6, 0x56},  {7, 0x57},
      {8, 0x58},  {9, 0x59},  {10, 0x5A}, {11, 0x5B}, {12, 0x5C}, {14, 0x5D}, {15, 0x5E},
      {16, 0x5F}, {17, 0x00}, {18, 0x50}, {19, 0x5A}, {20, 0x5A},
  };
  for (const CodeCase& c : cases) {
    crt::SetTextAttr(0x5A);
    WriteColourText(Text::Char(c.code));
    // The plus turns the 8-bit code into an int, so that the message shows a number and not a
    // character.
    EXPECT_EQ(crt::TextAttr(), c.attributeAfter) << "code " << +c.code;
    EXPECT_EQ(crt::WhereX(), 1) << "code " << +c.code;
  }
  EXPECT_EQ(TextRows(testing_support::Row(1)), Rows{std::string(80, ' ')});
}

TEST_F(ColourText, TheEmptyTextLeavesTheAttribute) {
  crt::SetTextAttr(0x3B);
  WriteColourText("");
  EXPECT_EQ(crt::TextAttr(), 0x3B);
}

TEST_F(ColourText, CharactersKeepTheEntryBackground) {
  crt::SetTextAttr(0x17);
  // With background 1 on entry, 12 gives 0x1C and 15 gives 0x1E. B after code 17 gets 0x10: the
  // entry background returns when a character is written. The literals are split so that the
  // letters are not read as hex digits.
  WriteColourText(
      "\x0C"
      "A\x11"
      "B\x0F"
      "C");
  EXPECT_EQ(TextRows({1, 1, 3, 1}), Rows{"ABC"});
  EXPECT_EQ(AttributeRows({1, 1, 3, 1}, {{'r', 0x1C}, {'k', 0x10}, {'y', 0x1E}}), Rows{"rky"});
  EXPECT_EQ(crt::TextAttr(), 0x1E);  // not put back at the end
}

TEST_F(ColourText, SeventeenThenClearBlanksTheWindowBlackOnBlack) {
  for (int row = 0; row < 3; ++row) crt::Write(Text::Repeat('x', 80));
  crt::Window(2, 1, 4, 2);
  crt::SetTextAttr(1 * 16 + 7);
  // The order counts: 24 clears while 17 has the attribute at 0, so the blanks are 0x00, and only
  // then does 12 choose the colour for the letters, 0x1C.
  WriteColourText(
      "\x11\x18\x0C"
      "ab");
  EXPECT_EQ(TextRows({1, 1, 5, 3}), (Rows{"xab x", "x   x", "xxxxx"}));
  EXPECT_EQ(AttributeRows({1, 1, 5, 2}, {{'.', 0x07}, {'k', 0x00}, {'c', 0x1C}}),
            (Rows{".cck.", ".kkk."}));
}

TEST_F(ColourText, ThirteenIsANewLineAndTwentyFiveClearsToTheRightEdge) {
  crt::Write(Text::Repeat('x', 80));
  crt::Window(1, 1, 6, 3);
  crt::SetTextAttr(0x20);
  // After code 21 the cursor is back on the column of the c, so 25 clears from there and d takes
  // its place.
  WriteColourText(
      "ab\x0D"
      "c\x15"
      "\x19"
      "d");
  EXPECT_EQ(TextRows({1, 1, 7, 2}), (Rows{"abxxxxx", "d      "}));
  // Row 2 was blank before, so only the attributes show how far the clearing went: to column 6,
  // the window's edge.
  EXPECT_EQ(testing_support::AttrAt(6, 2), 0x20);
  EXPECT_EQ(testing_support::AttrAt(7, 2), 0x07);
}

TEST_F(ColourText, TwentyTwoAndTwentyThreeSwitchTheCursor) {
  WriteColourText("\x16");
  EXPECT_EQ(bios::CursorType(), 0x0100);
  WriteColourText("\x17");
  EXPECT_EQ(bios::CursorType(), 0x0707);
}

TEST_F(ColourText, TwentySixConsumesOnlyTheFirstCodeOfAnExtendedKey) {
  // An extended key is read as two codes, 0 and then the scan code. Code 26 takes the 0, which
  // leaves 75 for ReadKey.
  keys().Extended(bios::ExtendedKey::kLeft);
  WriteColourText(
      "a\x1A"
      "b");
  EXPECT_EQ(TextRows({1, 1, 2, 1}), Rows{"ab"});
  EXPECT_EQ(crt::ReadKey(), 75);
}

struct CentreCase {
  const char* name;
  uint8_t left, right;  // the window's columns
  unsigned length;
  unsigned blanks;
};

TEST_F(ColourText, CentreTextCountsFromTheWindowsRightEdgeOnly) {
  // The blanks are half of the right edge less the length, a half rounded up: 80 - 11 is 69 and
  // gives 35, 70 - 11 is 59 and gives 30, whatever the left edge. A text longer than that gets
  // none.
  const CentreCase cases[] = {
      {"full width", 1, 80, 11, 35},
      {"right edge 70", 20, 70, 11, 30},
      {"even length", 1, 80, 10, 35},
      {"exactly no room", 1, 80, 80, 0},
      {"longer than the screen", 1, 80, 200, 0},
      {"narrow window", 1, 9, 30, 0},
  };
  for (const CentreCase& c : cases) {
    crt::Window(c.left, 1, c.right, 5);
    const Text text = Text::Repeat('t', c.length);
    const Text centred = CentreText(text, 0x4E);
    EXPECT_EQ(centred, Text::Repeat(' ', c.blanks) + text) << c.name;
    EXPECT_EQ(crt::TextAttr(), 0x4E) << c.name;
  }
  // CentreText sets the attribute but only returns the text, so the screen is still blank.
  EXPECT_EQ(TextRows(testing_support::Row(1)), Rows{std::string(80, ' ')});
}

TEST_F(ColourText, RepeatChar) {
  EXPECT_EQ(RepeatChar('-', 0), Text());
  EXPECT_EQ(RepeatChar(196, 3), Text::Repeat(196, 3));
  EXPECT_EQ(RepeatChar('x', 255).size(), 255u);
}

}  // namespace
