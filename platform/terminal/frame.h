// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One picture of the machine's screen as the terminal shows it: each cell's glyph and colours
// after blinking and loaded glyphs have been taken into account, the border and the cursor.
#include <array>
#include <cstdint>

namespace platform::terminal {

constexpr unsigned kColumns = 80;
constexpr unsigned kMaxRows = 50;

struct ShownCell {
  uint8_t glyph = ' ';
  uint8_t foreground = 7;
  uint8_t background = 0;
  bool blink = false;
  friend bool operator==(const ShownCell&, const ShownCell&) = default;
};

enum class CursorStyle : uint8_t { kHidden, kUnderline, kBar, kBlock };

// The BIOS cursor type (start line high, end line low) as a terminal cursor: hidden for 0100h
// and any start line with bit 5 set, an underline for 0707h, a bar for 0808h (the line
// editor's insert mode), a block for any other shape.
constexpr CursorStyle CursorStyleOf(uint16_t cursorType) {
  const unsigned start = cursorType >> 8;
  if (cursorType == 0x0100 || (start & 0x20) != 0) return CursorStyle::kHidden;
  if (cursorType == 0x0707) return CursorStyle::kUnderline;
  if (cursorType == 0x0808) return CursorStyle::kBar;
  return CursorStyle::kBlock;
}

// A cell as its attribute shows it: with blinking on, bit 7 blinks and the background has
// eight colours; with it off, all sixteen.
constexpr ShownCell ShowCell(uint8_t glyph, uint8_t attribute, bool blinking) {
  if (!blinking)
    return {glyph, static_cast<uint8_t>(attribute & 0x0F), static_cast<uint8_t>(attribute >> 4),
            false};
  return {glyph, static_cast<uint8_t>(attribute & 0x0F), static_cast<uint8_t>((attribute >> 4) & 7),
          (attribute & 0x80) != 0};
}

struct Frame {
  uint8_t rows = 25;
  std::array<ShownCell, kColumns * kMaxRows> cells{};
  uint8_t border = 0;  // colour 0-15
  CursorStyle cursor = CursorStyle::kHidden;
  uint8_t cursorColumn = 0;  // 0-based
  uint8_t cursorRow = 0;

  ShownCell& At(unsigned column, unsigned row) { return cells[row * kColumns + column]; }
  const ShownCell& At(unsigned column, unsigned row) const {
    return cells[row * kColumns + column];
  }
};

}  // namespace platform::terminal
