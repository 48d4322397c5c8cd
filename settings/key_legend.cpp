// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/key_legend.h"

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"

namespace {
// Draws a framed box, writes the three given lines and adds a fixed arrow line, so a legend box
// needs four rows inside its frame, as rows 15 to 20 give.
constexpr uint8_t kDownArrow = 25;
constexpr uint8_t kUpArrow = 24;
}  // namespace

void DrawKeyLegend(const ScreenBox& box, uint8_t background, uint8_t textColour,
                   const Text (&lines)[3]) {
  DrawSingleBox(box.x1, box.y1, box.x2, box.y2, kBlack, background);
  SetForeground(textColour);
  for (const Text& line : lines) {
    crt::Write(line);
    crt::WriteLn();
  }
  // No line end follows, since on the fourth and last row it would scroll the first line out of
  // the box.
  crt::Write(Text(" ") + Text::Char(kDownArrow) + Text::Char(kUpArrow) + "   = Up/Dn");
}
