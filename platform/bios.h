// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The BIOS video and keyboard services and the DOS input status, over the emulated adapter.
#include <cstdint>

#include "platform/spawn/keyboard_buffer.h"

namespace bios {

// 32 KB of colour text memory: the visible page at offset 0, 160 bytes a row
// (character, attribute); later pages hold screen copies.
constexpr unsigned kVideoMemorySize = 32768;
uint8_t* VideoMemory();

// Cursor position of page 0, absolute and 0-based, shared with the console.
uint8_t CursorColumn();
uint8_t CursorRow();
void SetCursorPosition(uint8_t column, uint8_t row);

// Interrupt 10h.
void SetCursorType(uint16_t shape);                 // AH = 01h: start line high, end line low
uint16_t CursorType();                              // AH = 03h, CX
void WriteCharAttr(uint8_t ch, uint8_t attribute);  // AH = 09h, CX = 1, at the cursor
void SetBorderRegister(uint8_t value);              // AX = 1001h
uint8_t BorderRegister();
void SetBlink(bool blinking);  // AX = 1003h, BL = 1 blink, 0 bright
bool Blinking();
// A terminal of exactly 24 rows shows a 25-row screen without this row (0-based), which the
// program chooses as one it can spare; kNoRowLeftOut (the start value) spares none.
constexpr uint8_t kNoRowLeftOut = 0xFF;
void SetRowLeftOutAt24(uint8_t row);
uint8_t RowLeftOutAt24();
// The rows the display shows right now: the screen's, or one less while a row is left out.
uint8_t ShownRows();
// AX = 1110h: `count` shapes of `height` bytes each, for the codes from `first` on.
void LoadUserFont(const uint8_t* table, uint8_t height, uint16_t count, uint16_t first);
// AX = 1114h: the adapter's own 8x16 shapes for every code, in place of any loaded.
void LoadRomFont();
// The shape last loaded for a code (16 bytes, zero-padded), or nullptr when none was loaded.
const uint8_t* LoadedGlyph(uint8_t code);

// Interrupt 16h.
// AH = 00h: waits; character low, scan code high. The buffer first; when it is empty, the
// device presents the screen and gives the next key (Esc when its input has ended).
uint16_t ReadKeystroke();
bool StoreKeystroke(uint16_t keystroke);         // AH = 05h: false when the buffer is full
void SetTypematic(uint8_t delay, uint8_t rate);  // AX = 0305h
uint8_t TypematicDelay();
uint8_t TypematicRate();
// The BIOS keyboard buffer itself, for the hand-off of keystrokes between programs.
KeyboardBuffer& KeyBuffer();

}  // namespace bios

namespace dos {
// Interrupt 21h, AH = 0Bh: FFh when a character waits, 00h when none. Consumes nothing.
uint8_t CheckInputStatus();
}  // namespace dos
