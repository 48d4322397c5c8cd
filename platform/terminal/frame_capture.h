// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading the machine's screen as the terminal shows it.
#include <cstdint>
#include <string>

#include "platform/terminal/frame.h"
#include "platform/terminal/glyph_match.h"
#include "platform/terminal/palette.h"

namespace platform::terminal {

// The BIOS's visible page, cursor, border and blink setting; glyphs as `glyphs` shows them.
// Without the row `leftOut` (kNoRowLeftOut: none) the rows below it move up one, and so does
// the cursor, which stays on the screen when it stood on that row.
void CaptureFrame(uint8_t rows, uint8_t leftOut, const GlyphSubstitutes& glyphs, Frame& frame);

// The rows above `cursorRow` from the first to the last that differs from the blank start page
// (spaces in attribute 7), as UTF-8 lines in their colours: what stays on the user's screen
// after the program's screen is gone. Cells in attribute 7 take the terminal's own colours, and
// trailing blanks in it are left out; the colours are the terminal's own again at each line end.
std::string CarriedLines(const uint8_t* video, uint8_t cursorRow, const GlyphSubstitutes& glyphs,
                         ColourMode mode, bool blinking);

}  // namespace platform::terminal
