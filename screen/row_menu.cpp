// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/row_menu.h"

#include "screen/key_codes.h"
#include "screen/keyboard.h"

// Holds the cursor row and turns each key into calls of the menu's functions; the closing test
// comes first, so a menu may claim even Enter or an arrow for closing.
uint8_t RunRowMenu(const RowMenu& menu) {
  uint8_t row = 1;
  menu.draw(row, true);
  for (;;) {
    const uint8_t key = ReadKeyCode();
    if (menu.closes(key)) return key;
    if (key == kUpKey || key == kDownKey) {
      menu.draw(row, false);
      row = StepRound(row, key == kUpKey ? -1 : +1, menu.rows);
      menu.draw(row, true);
    } else if (key == kEnterKey) {
      menu.enter(row);
    }
  }
}
