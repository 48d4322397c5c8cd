// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Framed boxes that become the window.
#include <cstdint>

#include "screen/glyphs.h"

struct BoxStyle {
  uint8_t topLeft;
  uint8_t horizontal;
  uint8_t topRight;
  uint8_t vertical;
  uint8_t bottomRight;
  uint8_t bottomLeft;
};
// The frame every screen uses.
inline constexpr BoxStyle kSingleLineBox{218, kHorizontalBar, 191, 179, 217, 192};

void DrawBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg,
             const BoxStyle& style);
// DrawBox with kSingleLineBox.
void DrawSingleBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg);
