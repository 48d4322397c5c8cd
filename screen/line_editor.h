// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one-line field editor.
#include <cstdint>

#include "platform/base/text.h"

// Edits text in a field of maxLength cells (0 counts as 1, above 80 as 80) at column x, row y of
// the window, drawn in fg on bg; a field past the screen's 80 columns is moved onto them, and a
// row outside 1 to 25 becomes 1. Enter stores the edited text into text; Esc leaves text as it was
// and sets aborted to 1. Kept from DOS: aborted is cleared to 0 at the start unless it comes in as
// 99, which then stays through an Enter.
void EditLine(uint8_t x, uint8_t y, uint8_t maxLength, uint8_t fg, uint8_t bg, Text& text,
              int16_t& aborted);
