#pragma once
// The key loop of a screen of rows walked with Up and Down: the row under the cursor is drawn
// highlighted, Enter acts on it, and some keys close the screen.
#include <cstdint>

struct RowMenu {
  uint8_t rows;                                 // rows 1 .. rows, the cursor running round
  void (*draw)(uint8_t row, bool highlighted);  // redraws one row
  void (*enter)(uint8_t row);                   // Enter on the row
  bool (*closes)(uint8_t key);                  // a key code that ends the loop
};

// Starts on row 1, drawn highlighted; keys other than Up, Down, Enter and the closing ones do
// nothing. Returns the key that closed the menu.
uint8_t RunRowMenu(const RowMenu& menu);
