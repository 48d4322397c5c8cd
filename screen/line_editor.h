#pragma once
// The one-line field editor.
#include <cstdint>

#include "platform/text.h"

void EditLine(uint8_t x, uint8_t y, uint8_t maxLength, uint8_t fg, uint8_t bg, Text& text,
              int16_t& aborted);
