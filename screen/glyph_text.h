// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writing a stored text whose bytes may be anything.
#include "platform/base/text.h"

// Draws every byte of text as a glyph with the current attribute, one cell after the other
// from the cursor, and leaves the cursor after the last one. Unlike a console write, codes 7,
// 8, 10 and 13 are drawn too: a phone number read from VANTOR.CFG can hold them, and acting on
// them would move the writing out of its field.
void WriteGlyphs(const Text& text);
