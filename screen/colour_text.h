#pragma once
// Colour text output: colours, plain and colour-coded texts, centring, framed boxes that become
// the window, and the few BIOS video services the console does not offer.
#include <cstdint>

#include "platform/text.h"

void SetColours(uint8_t fg, uint8_t bg);
void SetForeground(uint8_t fg);
void WriteAt(uint8_t x, uint8_t y, const Text& text);
void WriteAtColours(uint8_t x, uint8_t y, const Text& text, uint8_t fg, uint8_t bg);
// Bytes 1 to 26 are control codes (colours, new line, cursor, clearing, wait for a key).
void WriteColourText(const Text& text);
Text RepeatChar(uint8_t ch, uint8_t count);
Text CentreText(const Text& text, uint8_t attribute);
void DrawBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg,
             uint8_t topLeft, uint8_t horizontal, uint8_t topRight, uint8_t vertical,
             uint8_t bottomRight, uint8_t bottomLeft);
// DrawBox with the single-line frame every screen uses.
void DrawSingleBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg);
void WriteCell(uint8_t ch);
void SetBorder(uint8_t colour);
void BlinkOff();
void BlinkOn();
void ShowCursor(bool on);
void LoadGlyphs(const uint8_t* table, uint8_t height, uint8_t first, uint8_t last);
// The adapter's own shapes for every code again.
void LoadStandardGlyphs();
