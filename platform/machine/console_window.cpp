// SPDX-License-Identifier: GPL-2.0-or-later
// The console's window, cursor and clearing, the way the DOS run time's Crt unit keeps them.
#include "platform/machine/console_window.h"

#include <algorithm>
#include <cstring>

#include "platform/console.h"
#include "platform/machine/machine_state.h"

namespace platform::detail {
namespace {

// The part of a window that lies on the page; right < left or bottom < top when none does.
WindowRect OnPage(const WindowRect& w) {
  // Only right and bottom need clipping, as unsigned corners cannot lie before column or row 0. A
  // window starting at column 90 comes out with right 79 and left 90, which the callers must test
  // for.
  return {w.left, w.top, std::min(w.right, kColumns - 1),
          std::min<unsigned>(w.bottom, Machine().rows - 1u)};
}

// Checks nothing: both rows must lie on the page, and the span must be clipped and not empty.
void CopyRow(unsigned from, unsigned to, const WindowRect& span) {
  uint8_t* video = Machine().video;
  std::memmove(video + to * kRowBytes + span.left * 2, video + from * kRowBytes + span.left * 2,
               (span.right - span.left + 1) * 2);
}

}  // namespace

WindowRect CurrentWindow() {
  const MachineState& m = Machine();
  // The low byte is the column and the high byte the row: a windMax of 0x184F gives right 79 and
  // bottom 24.
  return {m.windMin & 0xFFu, unsigned{m.windMin} >> 8, m.windMax & 0xFFu, unsigned{m.windMax} >> 8};
}

void BlankRow(unsigned row, unsigned left, unsigned right) {
  for (unsigned column = left; column <= right; ++column) {
    int offset = CellOffset(column, row);
    // The cells further right would be off the page too, so the row ends here.
    if (offset < 0) return;
    Machine().video[offset] = ' ';
    Machine().video[offset + 1] = Machine().textAttr;
  }
}

void ScrollUp(const WindowRect& window, unsigned first) {
  const WindowRect page = OnPage(window);
  if (page.right < page.left || page.bottom < page.top) return;
  // Runs downwards, so that each row is read before the next copy overwrites it.
  for (unsigned row = first; row < page.bottom; ++row) CopyRow(row + 1, row, page);
  BlankRow(page.bottom, page.left, page.right);
}

void ScrollDown(const WindowRect& window, unsigned first) {
  const WindowRect page = OnPage(window);
  if (page.right < page.left || page.bottom < first) return;
  // Runs from the bottom upwards; the other way round, row `first` would be repeated in each row
  // below it.
  for (unsigned row = page.bottom; row > first; --row) CopyRow(row - 1, row, page);
  BlankRow(first, page.left, page.right);
}

}  // namespace platform::detail

namespace crt {
namespace {
using platform::detail::CurrentWindow;
using platform::detail::Machine;
}  // namespace

uint8_t TextAttr() {
  return Machine().textAttr;
}
void SetTextAttr(uint8_t attribute) {
  Machine().textAttr = attribute;
}

uint16_t WindMin() {
  return Machine().windMin;
}
uint16_t WindMax() {
  return Machine().windMax;
}
// Stores the corners without a check and leaves the cursor alone, unlike Window.
void SetWindowCorners(uint16_t windMin, uint16_t windMax) {
  Machine().windMin = windMin;
  Machine().windMax = windMax;
}

// Takes 1-based, inclusive corners and stores them 0-based: (1, 1, 80, 25) becomes 0x0000 and
// 0x184F. Corners that are reversed or off the screen change nothing.
void Window(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (x1 < 1 || y1 < 1 || x1 > x2 || y1 > y2) return;
  if (x2 > platform::detail::kColumns || y2 > ScreenHeight()) return;
  SetWindowCorners(static_cast<uint16_t>(((y1 - 1) << 8) | (x1 - 1)),
                   static_cast<uint16_t>(((y2 - 1) << 8) | (x2 - 1)));
  // Must come after the new corners are stored, because GotoXY counts from the window in force.
  GotoXY(1, 1);
}

// Counts from 1 within the window: with the window's left at 10, x = 1 is column 10. A target
// outside the window leaves the cursor where it was.
void GotoXY(uint8_t x, uint8_t y) {
  const auto window = CurrentWindow();
  if (x < 1 || y < 1) return;
  const unsigned column = window.left + x - 1u;
  const unsigned row = window.top + y - 1u;
  if (column > window.right || row > window.bottom || column > 255 || row > 255) return;
  bios::SetCursorPosition(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
}

uint8_t WhereX() {
  return static_cast<uint8_t>(bios::CursorColumn() - CurrentWindow().left + 1);
}
uint8_t WhereY() {
  return static_cast<uint8_t>(bios::CursorRow() - CurrentWindow().top + 1);
}

void ClrScr() {
  const auto window = CurrentWindow();
  for (unsigned row = window.top; row <= window.bottom; ++row) {
    platform::detail::BlankRow(row, window.left, window.right);
  }
  // The cursor is set directly, from the absolute corners, so no 1-based shift is needed.
  bios::SetCursorPosition(static_cast<uint8_t>(window.left), static_cast<uint8_t>(window.top));
}

// Blanks from the cursor's own cell to the window's right edge, without moving the cursor.
void ClrEol() {
  platform::detail::BlankRow(bios::CursorRow(), bios::CursorColumn(), CurrentWindow().right);
}

// Opens a blank line at the cursor's row; the window's bottom line is lost and the cursor stays.
void InsLine() {
  platform::detail::ScrollDown(CurrentWindow(), bios::CursorRow());
}

uint8_t ScreenHeight() {
  return Machine().rows;
}

}  // namespace crt
