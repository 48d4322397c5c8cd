// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/row_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scan_codes.h"
#include "screen/key_codes.h"
#include "tests/support/toolkit_machine.h"

namespace {

using bios::ExtendedKey;
using testing_support::ToolkitTest;
using RowMenuTest = ToolkitTest;

// What the menu asked of its screen, in order: "2*" highlights row 2, "2." draws it plain again,
// "E2" is Enter on row 2.
std::string calls;

// Logs the call instead of drawing; the blank after each entry is why the expected strings end in
// one.
void Draw(uint8_t row, bool highlighted) {
  calls += std::to_string(row) + (highlighted ? "*" : ".") + " ";
}
void Enter(uint8_t row) {
  calls += "E" + std::to_string(row) + " ";
}
bool ClosesOnEscOrQ(uint8_t key) {
  return key == kEscKey || key == 'q';
}
// Makes Enter a closing key, which shows that the menu asks this before it acts on the row: Down
// and Enter end on row 2 with no E2 in the log.
bool ClosesOnEnter(uint8_t key) {
  return key == kEnterKey;
}

TEST_F(RowMenuTest, WalksItsRowsRoundAndReturnsTheKeyThatClosedIt) {
  struct Case {
    const char* name;
    bool (*closes)(uint8_t);
    std::string keys;  // 'v' and '^' stand for Down and Up
    uint8_t returned;
    std::string calls;
  };
  // A move draws the old row plain before it highlights the new one, so Down from row 1 logs 1.
  // and then 2*. With three rows, the third Down is back on row 1.
  const Case cases[] = {
      {"Esc at once leaves row 1 highlighted", ClosesOnEscOrQ, "\x1b", kEscKey, "1* "},
      {"Down past the last row comes back to the first", ClosesOnEscOrQ, "vvvq", 'q',
       "1* 1. 2* 2. 3* 3. 1* "},
      {"Up from the first row goes to the last", ClosesOnEscOrQ, "^\x1b", kEscKey, "1* 1. 3* "},
      {"Enter acts on the row under the cursor and stays", ClosesOnEscOrQ, "v\r\r\x1b", kEscKey,
       "1* 1. 2* E2 E2 "},
      {"other keys do nothing", ClosesOnEscOrQ, "ax5\x1b", kEscKey, "1* "},
      {"a closing key is not acted on", ClosesOnEnter, "v\r", kEnterKey, "1* 1. 2* "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (char key : c.keys) {
      if (key == 'v') {
        keys().Extended(ExtendedKey::kDown);
      } else if (key == '^') {
        keys().Extended(ExtendedKey::kUp);
      } else {
        keys().Type(std::string(1, key));
      }
    }
    // The log is shared by the cases, so it must be emptied before each run.
    calls.clear();
    EXPECT_EQ(RunRowMenu(RowMenu{3, Draw, Enter, c.closes}), c.returned);
    EXPECT_EQ(calls, c.calls);
    // The menu must have read up to the closing key, which is the last one in each script.
    EXPECT_TRUE(keys().ScriptDone());
  }
}

}  // namespace
