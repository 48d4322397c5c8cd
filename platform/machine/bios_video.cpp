// SPDX-License-Identifier: GPL-2.0-or-later
// Interrupt 10h over the emulated adapter.
#include <algorithm>

#include "platform/bios.h"
#include "platform/machine/device.h"
#include "platform/machine/machine_state.h"

namespace bios {
namespace {
using platform::detail::Machine;
constexpr unsigned kGlyphBytes = 16;
}  // namespace

uint8_t* VideoMemory() {
  return Machine().video;
}

uint8_t CursorColumn() {
  return Machine().cursorColumn;
}
uint8_t CursorRow() {
  return Machine().cursorRow;
}
// Both values are stored unchecked; WriteCharAttr learns from CellOffset whether they name a cell
// of the page.
void SetCursorPosition(uint8_t column, uint8_t row) {
  Machine().cursorColumn = column;
  Machine().cursorRow = row;
}

void SetCursorType(uint16_t shape) {
  Machine().cursorType = shape;
}
uint16_t CursorType() {
  return Machine().cursorType;
}

// Fills the cell under the cursor, character byte first, then attribute, and leaves the cursor
// where it is; advancing it is the caller's work.
void WriteCharAttr(uint8_t ch, uint8_t attribute) {
  int offset = platform::detail::CellOffset(CursorColumn(), CursorRow());
  if (offset < 0) return;  // a cursor off the page writes nothing, as on the adapter
  Machine().video[offset] = ch;
  Machine().video[offset + 1] = attribute;
}

void SetBorderRegister(uint8_t value) {
  Machine().border = value;
}
uint8_t BorderRegister() {
  return Machine().border;
}
void SetBlink(bool blinking) {
  Machine().blinking = blinking;
}
bool Blinking() {
  return Machine().blinking;
}

void SetRowLeftOutAt24(uint8_t row) {
  Machine().rowLeftOutAt24 = row;
}
uint8_t RowLeftOutAt24() {
  return Machine().rowLeftOutAt24;
}
// Asks the device rather than the machine's row count, since a device may show one row fewer.
uint8_t ShownRows() {
  return platform::CurrentDevice().ShownRows();
}

// Glyphs lie `height` bytes apart in the table but 16 apart in the machine. A height of 8 fills 8
// bytes and leaves 8 zeros; a height of 20 still steps 20 bytes a glyph but keeps the first 16.
// Codes past 255 are dropped: first 250 with count 10 loads 250 to 255.
void LoadUserFont(const uint8_t* table, uint8_t height, uint16_t count, uint16_t first) {
  if (table == nullptr) return;
  const unsigned kept = std::min<unsigned>(height, kGlyphBytes);
  for (unsigned i = 0; i < count && first + i < 256; ++i) {
    uint8_t* glyph = Machine().glyphs[first + i];
    std::fill(glyph, glyph + kGlyphBytes, uint8_t{0});
    std::copy(table + i * height, table + i * height + kept, glyph);
    Machine().glyphLoaded[first + i] = true;
  }
}

// Marks each code as not loaded, so that LoadedGlyph gives nullptr until LoadUserFont fills it
// again.
void LoadRomFont() {
  for (unsigned code = 0; code < 256; ++code) {
    std::fill(Machine().glyphs[code], Machine().glyphs[code] + kGlyphBytes, uint8_t{0});
    Machine().glyphLoaded[code] = false;
  }
}

const uint8_t* LoadedGlyph(uint8_t code) {
  return Machine().glyphLoaded[code] ? Machine().glyphs[code] : nullptr;
}

}  // namespace bios
