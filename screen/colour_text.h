// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Colour text output: colours, plain and colour-coded texts, centring.
#include <cstdint>

#include "platform/base/text.h"

void SetColours(uint8_t fg, uint8_t bg);
void SetForeground(uint8_t fg);
void WriteAt(uint8_t x, uint8_t y, const Text& text);
void WriteAtColours(uint8_t x, uint8_t y, const Text& text, uint8_t fg, uint8_t bg);
// Bytes 1 to 26 are control codes (colours, new line, cursor, clearing, wait for a key).
void WriteColourText(const Text& text);
Text RepeatChar(uint8_t ch, uint8_t count);
Text CentreText(const Text& text, uint8_t attribute);
