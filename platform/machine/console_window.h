// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The console's window as rows and columns of the visible page, for the console's own files.
#include <cstdint>

namespace platform::detail {

// The window's corners as held, 0-based and absolute. They may lie off the page when a program
// put them in place unchecked; the page operations below clip to the page.
struct WindowRect {
  unsigned left, top, right, bottom;
};
WindowRect CurrentWindow();

// Fills columns left..right of a row with blanks in the current attribute.
void BlankRow(unsigned row, unsigned left, unsigned right);
// Moves the window's rows first..bottom up one row (or down, for inserting), blanking the row
// that falls free.
void ScrollUp(const WindowRect& window, unsigned first);
void ScrollDown(const WindowRect& window, unsigned first);

}  // namespace platform::detail
