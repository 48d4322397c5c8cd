// SPDX-License-Identifier: GPL-2.0-or-later
// The BIOS video services the console does not offer.
#include "screen/video_services.h"

#include "platform/bios.h"
#include "platform/console.h"
#include "screen/colour_text.h"

// Passes display requests on to the BIOS layer, first adding the console's current attribute, a
// border value or a glyph count.
void WriteCell(uint8_t ch) {
  bios::WriteCharAttr(ch, crt::TextAttr());
}

void SetBorder(uint8_t colour) {
  // Colour 0 goes through as 0; any other is raised by 48, so 1 becomes 49 and 15 becomes 63.
  bios::SetBorderRegister(colour == 0 ? 0 : static_cast<uint8_t>(colour + 48));
}

void BlinkOff() {
  bios::SetBlink(false);
}

void BlinkOn() {
  bios::SetBlink(true);
}

void ShowCursor(bool on) {
  bios::SetCursorType(on ? 0x0707 : 0x0100);
}

void LoadGlyphs(const uint8_t* table, uint8_t height, uint8_t first, uint8_t last) {
  if (last < first) return;
  // Both ends count, so codes 65 to 67 load 3 glyphs; 0 to 255 gives 256, which needs the 16 bits.
  bios::LoadUserFont(table, height, static_cast<uint16_t>(last - first + 1), first);
}

void LoadStandardGlyphs() {
  bios::LoadRomFont();
}
