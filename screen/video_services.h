// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The few BIOS video services the console does not offer: a cell at the cursor, the
// border, bright backgrounds, the cursor, loaded glyph shapes.
#include <cstdint>

void WriteCell(uint8_t ch);
void SetBorder(uint8_t colour);
void BlinkOff();
void BlinkOn();
void ShowCursor(bool on);
void LoadGlyphs(const uint8_t* table, uint8_t height, uint8_t first, uint8_t last);
// The adapter's own shapes for every code again.
void LoadStandardGlyphs();
