// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/scan_codes.h"
#include "screen/keyboard.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace {

using bios::ExtendedKey;
using platform::HeadlessDevice;
using testing_support::AttributeRows;
using testing_support::TextRows;
using testing_support::ToolkitMachine;
using testing_support::ToolkitTest;
using Rows = std::vector<std::string>;
using LineEditor = ToolkitTest;

// Runs EditLine over scripted keystrokes and checks the text, the abort flag, the cursor and the
// cells it draws. EditLine does not return until the edit ends, so each test queues its whole
// script before the call. A callback given to Pause runs in the middle of the edit, which is how
// an open field can be inspected; what it records is compared after the return.
constexpr uint16_t kEsc = 0x011B;

struct EditCase {
  const char* name;
  std::string initial;
  // Width asked for; the cases show it held between 1 and 80 cells, 0 giving one cell and 200
  // giving 80.
  uint8_t maxLength;
  std::function<void(HeadlessDevice&)> keys;  // Enter is typed after them
  std::string result;
  uint8_t cursorX;  // where the cursor stood before Enter
};

// Returns the device so that more keys can be chained, as in two Rights followed by a backspace.
HeadlessDevice& Times(HeadlessDevice& keys, unsigned n, ExtendedKey key) {
  for (unsigned i = 0; i < n; ++i) keys.Extended(key);
  return keys;
}

TEST(LineEditorKeys, EachKeyActsOnTheTextAndTheCursor) {
  // Twenty characters overflow a field of 15 cells, and the first 15 of them fill it exactly.
  const std::string twenty = "0123456789abcdefghij";
  const std::string fifteen = twenty.substr(0, 15);
  // Positions count from 1. Backspace on position 3 of abcd removes the b before the cursor,
  // giving acd with the cursor on 2. In a field of three cells the cursor stays on cell 3 after
  // abc, so d and then e overwrite it and leave abe. Esc and a letter add 128 to the letter's
  // code: a is 97, and 97 + 128 is 225 or 0xE1. Esc and Left give two characters, 128 and then K,
  // whose code 75 is the scan code of Left.
  const EditCase cases[] = {
      {"typing overwrites", "", 15, [](auto& k) { k.Type("555-1234"); }, "555-1234", 9},
      {"case is kept", "", 15, [](auto& k) { k.Type("aB"); }, "aB", 3},
      {"a long text is cut", twenty, 15, [](auto&) {}, fifteen, 1},
      {"backspace on position 1", "abc", 15, [](auto& k) { k.Type("\b"); }, "abc", 1},
      {"backspace on position 3", "abcd", 15,
       [](auto& k) { Times(k, 2, ExtendedKey::kRight).Type("\b"); }, "acd", 2},
      {"right stops after the text", "ab", 15, [](auto& k) { Times(k, 5, ExtendedKey::kRight); },
       "ab", 3},
      {"right stops on the last cell", fifteen, 15,
       [](auto& k) { Times(k, 20, ExtendedKey::kRight); }, fifteen, 15},
      {"left stops on the first cell", "ab", 15, [](auto& k) { Times(k, 3, ExtendedKey::kLeft); },
       "ab", 1},
      {"end goes after the text", "abcd", 15, [](auto& k) { k.Extended(ExtendedKey::kEnd); },
       "abcd", 5},
      {"end on a full field", fifteen, 15, [](auto& k) { k.Extended(ExtendedKey::kEnd); }, fifteen,
       15},
      {"home", "abc", 15,
       [](auto& k) { k.Extended(ExtendedKey::kEnd).Extended(ExtendedKey::kHome).Type("x"); }, "xbc",
       2},
      {"del after the text", "ab", 15,
       [](auto& k) { k.Extended(ExtendedKey::kEnd).Extended(ExtendedKey::kDelete); }, "ab", 3},
      {"del keeps the position", "abc", 15,
       [](auto& k) { k.Extended(ExtendedKey::kRight).Extended(ExtendedKey::kDelete); }, "ac", 2},
      {"insert in the middle", "ac", 15,
       [](auto& k) { k.Extended(ExtendedKey::kRight).Extended(ExtendedKey::kInsert).Type("b"); },
       "abc", 3},
      {"insert refuses a full field", fifteen, 15,
       [](auto& k) { k.Extended(ExtendedKey::kInsert).Type("xy"); }, fifteen, 1},
      {"overwrite repeats on the last cell", "", 3, [](auto& k) { k.Type("abcde"); }, "abe", 3},
      {"esc and a letter type one character", "", 15, [](auto& k) { k.Key(kEsc).Type("a"); },
       "\xE1", 2},
      {"esc and an extended key type 128 and its scan code", "", 15,
       [](auto& k) { k.Key(kEsc).Extended(ExtendedKey::kLeft); }, "\x80K", 3},
      {"a field of no width has one cell", "", 0, [](auto& k) { k.Type("ab"); }, "b", 1},
      {"a field wider than the screen has 80 cells", std::string(100, 'x'), 200, [](auto&) {},
       std::string(80, 'x'), 1},
      {"other control codes do nothing", "", 15,
       [](auto& k) { k.Type("\t\x01\x1f").Extended(ExtendedKey::kF1); }, "", 1},
  };
  for (const EditCase& c : cases) {
    // A new machine for each case keeps the keys and screen of one case out of the next.
    ToolkitMachine machine;
    Text text = ToText(c.initial);
    // Neither 0 nor 99, so the check for 0 proves that EditLine itself wrote it on Enter.
    int16_t aborted = 5;
    c.keys(machine.keys());
    uint8_t cursorX = 0;
    // The pause has to come between the case's keys and Enter, because after the return the cursor
    // need not stand where the edit had it.
    machine.keys().Pause([&] { cursorX = crt::WhereX(); }).Type("\r");
    EditLine(1, 1, c.maxLength, 15, 1, text, aborted);
    EXPECT_EQ(ToString(text), c.result) << c.name;
    EXPECT_EQ(cursorX, c.cursorX) << c.name;
    EXPECT_EQ(aborted, 0) << c.name;
    // Keys left over would mean that EditLine returned before it reached the Enter.
    EXPECT_TRUE(machine.keys().ScriptDone()) << c.name;
  }
}

TEST_F(LineEditor, AnEmptyFieldShowsBlanksWithTheCursorOnItsFirstCellInOverwriteShape) {
  // EditLine counts from the window's corner: column 10 and row 3 in a window that starts at 11,6
  // are column 20 and row 8 of the screen.
  crt::Window(11, 6, 60, 12);
  Text text;
  int16_t aborted = 0;
  Rows shown, colours;
  uint16_t shape = 0;
  keys().Pause([&] {
    // Columns 19 to 35 take in one cell on either side of the field at 20 to 34, so a write past
    // its ends would show.
    shown = TextRows({19, 8, 35, 8});
    colours = AttributeRows({19, 8, 35, 8}, {{'.', 0x07}, {'f', 0x1F}});
    shape = bios::CursorType();
  });
  keys().Type("\r");
  // Colours 15 and 1 pack into attribute 0x1F, with the background in the high half.
  EditLine(10, 3, 15, 15, 1, text, aborted);
  EXPECT_EQ(shown, Rows{std::string(17, ' ')});
  EXPECT_EQ(colours, Rows{".fffffffffffffff."});
  EXPECT_EQ(shape, 0x0D01);
  EXPECT_EQ(crt::TextAttr(), 0x1F);
  EXPECT_EQ(bios::CursorColumn(), 19);  // column 20, counted from 0
}

TEST_F(LineEditor, EscLeavesTheCallersTextAndReportsTheAbort) {
  Text text = "0123456789abcdefghij";
  int16_t aborted = 0;
  // The x and y replace 0 and 1 on the screen only: the edit is kept apart from the caller's text
  // until Enter, so even the five characters that do not fit the field survive.
  keys().Type("xy").Key(kEsc);
  EditLine(1, 1, 15, 7, 0, text, aborted);
  EXPECT_EQ(text, Text("0123456789abcdefghij"));
  EXPECT_EQ(aborted, 1);
  EXPECT_EQ(TextRows({1, 1, 16, 1}), Rows{"xy23456789abcde "});
}

TEST_F(LineEditor, ALoneEscBeforeAPauseEndsTheEdit) {
  Text text = "keep";
  int16_t aborted = 0;
  // With the a right behind it, Esc would be a prefix and the two would type one character. The
  // pause leaves no key waiting after Esc, so the edit ends and the a stays for the next reader.
  keys().Key(kEsc).Pause().Type("a");
  EditLine(1, 1, 15, 7, 0, text, aborted);
  EXPECT_EQ(aborted, 1);
  EXPECT_EQ(crt::ReadKey(), 'a');
}

TEST_F(LineEditor, Aborted99StaysOnEnterAndBecomes1OnEsc) {
  Text text;
  // A caller's 99 survives Enter, where the 5 in the key cases was replaced by 0. It is not set
  // again before the second edit, which therefore covers the step from 99 to 1.
  int16_t aborted = 99;
  keys().Type("\r");
  EditLine(1, 1, 15, 7, 0, text, aborted);
  EXPECT_EQ(aborted, 99);
  keys().Key(kEsc);
  EditLine(1, 1, 15, 7, 0, text, aborted);
  EXPECT_EQ(aborted, 1);
}

TEST_F(LineEditor, InsSwitchesTheShapeAndTheOldShapeComesBackAtTheEnd) {
  // Differs from both shapes the editor sets, so its return at the end cannot be mistaken for one
  // of them.
  SetCursorShape(0x0607);
  std::vector<uint16_t> shapes;
  auto look = [&] { shapes.push_back(bios::CursorType()); };
  keys().Pause(look).Extended(ExtendedKey::kInsert).Pause(look);
  keys().Extended(ExtendedKey::kInsert).Pause(look).Type("\r");
  Text text;
  int16_t aborted = 0;
  EditLine(1, 1, 15, 7, 0, text, aborted);
  // 0x0D01 goes with overwriting and 0x0808 with inserting: the field opens in overwrite mode and
  // the second Ins goes back to it.
  EXPECT_EQ(shapes, (std::vector<uint16_t>{0x0D01, 0x0808, 0x0D01}));
  EXPECT_EQ(bios::CursorType(), 0x0607);
  EXPECT_EQ(GetCursorShape(), 0x0607);
}

TEST_F(LineEditor, StoredControlCodesAreDrawnAsGlyphsInsideTheField) {
  crt::Window(5, 5, 30, 6);
  // Sent to a console as control codes, 10 and 13 would move the cursor, 8 would step back and 7
  // would beep. Here each takes one cell, so the seven characters fill seven of the ten.
  const uint8_t stored[] = {'5', 10, 13, 8, 7, 24, '9'};
  Text text(stored, sizeof stored);
  int16_t aborted = 0;
  keys().Type("\r");
  EditLine(1, 2, 10, 14, 1, text, aborted);
  // The window puts the field at columns 5 to 14 of row 6; the row above and the cell on either
  // side must stay blank.
  EXPECT_EQ(TextRows({4, 5, 15, 6}), (Rows{"            ", " 5◙♪◘•↑9    "}));
  EXPECT_EQ(AttributeRows({4, 6, 15, 6}, {{'.', 0x07}, {'f', 0x1E}}), Rows{".ffffffffff."});
}

TEST_F(LineEditor, AFieldWiderThanTheWindowIsCutAtItsEdge) {
  crt::Window(1, 1, 6, 3);
  Text text = "abcdefgh";
  int16_t aborted = 0;
  keys().Type("\r");
  // From column 3 of a window six columns wide only 4 of the 8 cells fit. The field is also on the
  // window's last row, where running on would scroll the text up.
  EditLine(3, 3, 8, 7, 1, text, aborted);
  EXPECT_EQ(TextRows({1, 1, 8, 4}), (Rows{"        ", "        ", "  abcd  ", "        "}));
}

struct PlaceCase {
  uint8_t x, y, maxLength;
  unsigned column, row;  // of the field's first cell
};

TEST(LineEditorPlace, ARowPast25IsRow1EvenOnA50RowScreen) {
  ToolkitMachine machine(50);
  Text text = "ab";
  int16_t aborted = 0;
  machine.keys().Type("\r");
  EditLine(1, 40, 5, 7, 1, text, aborted);
  EXPECT_EQ(testing_support::CharAt(1, 1), 'a');
  EXPECT_EQ(testing_support::CharAt(1, 40), ' ');
}

TEST(LineEditorPlace, AFieldOffTheScreenIsMovedOntoIt) {
  // A field that would pass column 80 moves left until it fits: 15 cells from 70 would end at 84,
  // so it starts at 66. A column of 0 or 81 and a row of 0 or 26 become 1, while 66,25 just fits
  // and stays.
  const PlaceCase cases[] = {
      {70, 5, 15, 66, 5}, {0, 5, 15, 1, 5},  {81, 5, 15, 1, 5},
      {1, 0, 15, 1, 1},   {1, 26, 15, 1, 1}, {66, 25, 15, 66, 25},
  };
  for (const PlaceCase& c : cases) {
    ToolkitMachine machine;
    Text text = "ab";
    int16_t aborted = 0;
    machine.keys().Type("\r");
    EditLine(c.x, c.y, c.maxLength, 7, 1, text, aborted);
    EXPECT_EQ(testing_support::CharAt(c.column, c.row), 'a') << +c.x << "," << +c.y;
    // Checks the last cell too, as in 66 + 15 - 1 = 80, to show that the field was moved and not
    // shortened.
    EXPECT_EQ(testing_support::AttrAt(c.column + c.maxLength - 1, c.row), 0x17)
        << +c.x << "," << +c.y;
  }
}

}  // namespace
