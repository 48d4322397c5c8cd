// SPDX-License-Identifier: GPL-2.0-or-later
// Writing through the console: glyphs at the cursor, wrap at the window's right edge, scrolling
// past its bottom line, and the four codes the run time acts on.
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/machine/console_window.h"

namespace crt {
namespace {

using platform::detail::CurrentWindow;

void SetCursor(unsigned column, unsigned row) {
  bios::SetCursorPosition(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
}

void LineFeed() {
  const auto window = CurrentWindow();
  unsigned row = bios::CursorRow() + 1u;
  if (row > window.bottom) {
    row = window.bottom;
    platform::detail::ScrollUp(window, window.top);
  }
  SetCursor(bios::CursorColumn(), row);
}

void PutGlyph(uint8_t ch) {
  bios::WriteCharAttr(ch, TextAttr());
  const auto window = CurrentWindow();
  const unsigned column = bios::CursorColumn() + 1u;
  if (column <= window.right) {
    SetCursor(column, bios::CursorRow());
    return;
  }
  SetCursor(window.left, bios::CursorRow());
  LineFeed();
}

}  // namespace

void WriteChar(uint8_t ch) {
  const auto window = CurrentWindow();
  switch (ch) {
    case 7:  // the bell: a terminal shows nothing for it
      return;
    case 8:
      if (bios::CursorColumn() > window.left)
        SetCursor(bios::CursorColumn() - 1u, bios::CursorRow());
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      SetCursor(window.left, bios::CursorRow());
      return;
    default:
      PutGlyph(ch);
  }
}

void Write(const Text& text) {
  for (unsigned i = 0; i < text.size(); ++i) WriteChar(text[i]);
}

void WriteLn() {
  WriteChar(13);
  WriteChar(10);
}

}  // namespace crt
