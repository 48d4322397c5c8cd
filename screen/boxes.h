#pragma once
// Framed boxes that become the window.
#include <cstdint>

void DrawBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg,
             uint8_t topLeft, uint8_t horizontal, uint8_t topRight, uint8_t vertical,
             uint8_t bottomRight, uint8_t bottomLeft);
// DrawBox with the single-line frame every screen uses.
void DrawSingleBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg);
