// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The key legends of the settings screens: a framed box with three lines of keys and the arrow
// line below them.
#include <cstdint>

#include "platform/base/text.h"

struct ScreenBox {
  uint8_t x1, y1, x2, y2;
};

// The legend of the choosers: the warp grid and the pick lists.
inline const Text kChooserLegend[3] = {" Space= Change", " Cr   = Save", " Esc  = Abort"};

// Draws box with a black frame on background; the lines in textColour on the same background.
// The window is left on the box's interior.
void DrawKeyLegend(const ScreenBox& box, uint8_t background, uint8_t textColour,
                   const Text (&lines)[3]);
