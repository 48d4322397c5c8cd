// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The text console over the text video memory, as the DOS programs' run time offers it: a
// window given by absolute corners, a cursor counted from the window's top-left cell (1, 1),
// the current attribute, writing with wrap and scroll, and reading keys.
#include <cstdint>

#include "platform/base/text.h"

namespace crt {

// The current text attribute: background * 16 + foreground.
uint8_t TextAttr();
void SetTextAttr(uint8_t attribute);

// Window corners as the console holds them: 0-based column in the low byte, row in the high.
uint16_t WindMin();
uint16_t WindMax();
// Puts the corners in place without any check and without moving the cursor.
void SetWindowCorners(uint16_t windMin, uint16_t windMax);

// Sets the window by absolute 1-based corners and puts the cursor at its top-left cell; corners
// outside the screen or crossed are ignored, as the DOS run time ignores them.
void Window(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
// Cursor positions relative to the window, 1-based; a position outside the window is ignored.
void GotoXY(uint8_t x, uint8_t y);
uint8_t WhereX();
uint8_t WhereY();

// Writes through the console with the current attribute: codes 7 (nothing shown), 8 (cursor
// left unless on the window's first column), 10 (line down, scrolling at the bottom) and 13
// (column 1) act, every other byte is drawn as a glyph; the cursor wraps at the right edge and
// the window scrolls up past its bottom line.
void Write(const Text& text);
void WriteChar(uint8_t ch);
// Carriage return and line feed.
void WriteLn();
void ClrScr();
void ClrEol();
// Inserts a blank line at the cursor's line; the window's last line drops out.
void InsLine();

// Waits for a key; an extended key comes as 0 followed by its scan code on the next call.
uint8_t ReadKey();
// True when a key (or the second code of an extended key) waits.
bool KeyPressed();

// Screen rows of the display (25, 43 or 50) and the console's full-screen window.
uint8_t ScreenHeight();

}  // namespace crt
