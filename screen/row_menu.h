// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The key loop of a screen of rows walked with Up and Down: the row under the cursor is drawn
// highlighted, Enter acts on it, and some keys close the screen.
#include <cstdint>
#include <functional>

// Functions rather than plain pointers, so that a menu can carry what it edits.
struct RowMenu {
  uint8_t rows;  // rows 1 .. rows, the cursor running round
  std::function<void(uint8_t row, bool highlighted)> draw;  // redraws one row
  std::function<void(uint8_t row)> enter;                   // Enter on the row
  bool (*closes)(uint8_t key);                              // a key code that ends the loop
};

// Starts on row 1, drawn highlighted; keys other than Up, Down, Enter and the closing ones do
// nothing. Returns the key that closed the menu.
uint8_t RunRowMenu(const RowMenu& menu);
