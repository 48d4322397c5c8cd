#include "platform/terminal/frame_capture.h"

#include "platform/bios.h"
#include "platform/terminal/cp437.h"

namespace platform::terminal {
namespace {

constexpr unsigned kRowBytes = kColumns * 2;

bool IsBlankRow(const uint8_t* row) {
  for (unsigned column = 0; column < kColumns; ++column)
    if (row[column * 2] != ' ' || row[column * 2 + 1] != 7) return false;
  return true;
}

bool IsBlankGlyph(uint8_t code) {
  return code == ' ' || code == 0 || code == 255;
}

void AppendCarriedRow(const uint8_t* row, const GlyphSubstitutes& glyphs, std::string& out) {
  unsigned length = kColumns;
  while (length > 0 && IsBlankGlyph(glyphs.Shown(row[(length - 1) * 2]))) --length;
  for (unsigned column = 0; column < length; ++column)
    AppendGlyph(out, glyphs.Shown(row[column * 2]));
  out += '\n';
}

}  // namespace

void CaptureFrame(uint8_t rows, const GlyphSubstitutes& glyphs, Frame& frame) {
  const uint8_t* video = bios::VideoMemory();
  const bool blinking = bios::Blinking();
  frame.rows = rows;
  for (unsigned row = 0; row < rows; ++row) {
    for (unsigned column = 0; column < kColumns; ++column) {
      const uint8_t* cell = video + row * kRowBytes + column * 2;
      frame.At(column, row) = ShowCell(glyphs.Shown(cell[0]), cell[1], blinking);
    }
  }
  frame.border = bios::BorderRegister() % 16;
  frame.cursor = CursorStyleOf(bios::CursorType());
  frame.cursorColumn = bios::CursorColumn();
  frame.cursorRow = bios::CursorRow();
}

std::string CarriedLines(const uint8_t* video, uint8_t cursorRow, const GlyphSubstitutes& glyphs) {
  int first = -1;
  int last = -1;
  for (int row = 0; row < cursorRow; ++row) {
    if (IsBlankRow(video + row * kRowBytes)) continue;
    if (first < 0) first = row;
    last = row;
  }
  std::string out;
  for (int row = first; first >= 0 && row <= last; ++row)
    AppendCarriedRow(video + row * kRowBytes, glyphs, out);
  return out;
}

}  // namespace platform::terminal
