// SPDX-License-Identifier: GPL-2.0-or-later
// Framed boxes that become the window.
#include "screen/boxes.h"

#include "platform/console.h"
#include "screen/colour_text.h"
#include "screen/video_services.h"

namespace {

void WriteFrameRow(uint8_t left, uint8_t fill, uint8_t right, unsigned width) {
  crt::Write(Text::Char(left) + Text::Repeat(fill, width) + Text::Char(right));
}

// The bottom row after its first cell goes through WriteCell, which never advances the cursor,
// so the box's last cell never scrolls the window, even on the screen's last cell.
void WriteBottomRow(uint8_t bottomLeft, uint8_t horizontal, uint8_t bottomRight, unsigned width) {
  crt::WriteChar(bottomLeft);
  for (unsigned i = 0; i < width; ++i) {
    WriteCell(horizontal);
    crt::GotoXY(static_cast<uint8_t>(crt::WhereX() + 1), crt::WhereY());
  }
  WriteCell(bottomRight);
}

}  // namespace

// A box without an inside (x2 - x1 < 1 or y2 - y1 < 1), or one that does not fit on the screen,
// draws nothing and leaves the window be: the console would refuse the box's window and the
// frame would land in whatever window was current.
void DrawBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg,
             const BoxStyle& style) {
  if (x2 <= x1 || y2 <= y1 || x1 < 1 || y1 < 1 || x2 > 80 || y2 > crt::ScreenHeight()) return;
  const unsigned width = x2 - x1 - 1u;
  const unsigned height = y2 - y1 - 1u;
  crt::Window(x1, y1, x2, y2);
  SetColours(fg, bg);
  WriteFrameRow(style.topLeft, style.horizontal, style.topRight, width);
  for (unsigned row = 0; row < height; ++row)
    WriteFrameRow(style.vertical, 255, style.vertical, width);
  WriteBottomRow(style.bottomLeft, style.horizontal, style.bottomRight, width);
  crt::Window(static_cast<uint8_t>(x1 + 1), static_cast<uint8_t>(y1 + 1),
              static_cast<uint8_t>(x2 - 1), static_cast<uint8_t>(y2 - 1));
}

void DrawSingleBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg) {
  DrawBox(x1, y1, x2, y2, fg, bg, kSingleLineBox);
}
