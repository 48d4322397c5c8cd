// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/frame_capture.h"

#include "platform/base/cp437.h"
#include "platform/bios.h"
#include "platform/terminal/colour_parameters.h"

namespace platform::terminal {
namespace {

// Reads text-mode video memory, where each cell is a glyph byte followed by an attribute byte.
// CaptureFrame turns it into a Frame of cells, border and cursor, while CarriedLines turns the
// rows above the cursor into coloured text through CarriedRowWriter. Both look glyphs up in
// GlyphSubstitutes as it stands and do not refresh it.
constexpr unsigned kRowBytes = kColumns * 2;

// Compares the raw bytes, so a row of spaces in another attribute is not blank.
bool IsBlankRow(const uint8_t* row) {
  for (unsigned column = 0; column < kColumns; ++column)
    if (row[column * 2] != ' ' || row[column * 2 + 1] != 7) return false;
  return true;
}

// The DOS default, light grey on black: shown in the terminal's own colours, since many
// terminals are dark on light.
constexpr uint8_t kDefaultAttribute = 7;

// The lines print on the normal screen: SGR changes only where the colours change, and back to
// the terminal's own colours before each line end, so no scroll fills a new line with a colour.
class CarriedRowWriter {
 public:
  CarriedRowWriter(const GlyphSubstitutes& glyphs, ColourMode mode, bool blinking, std::string& out)
      : glyphs_(glyphs), mode_(mode), blinking_(blinking), out_(out) {}

  void Write(const uint8_t* row) {
    unsigned length = kColumns;
    // A blank in any other attribute stops the trimming, since its background shows.
    while (length > 0 && row[(length - 1) * 2 + 1] == kDefaultAttribute &&
           IsBlankGlyph(glyphs_.Shown(row[(length - 1) * 2])))
      --length;
    for (unsigned column = 0; column < length; ++column) {
      SetAttribute(row[column * 2 + 1]);
      AppendGlyph(out_, glyphs_.Shown(row[column * 2]));
    }
    // Leaves attribute_ at the default too, so the next row starts from a known state.
    SetAttribute(kDefaultAttribute);
    out_ += '\n';
  }

 private:
  void SetAttribute(uint8_t attribute) {
    if (attribute == attribute_) return;
    attribute_ = attribute;
    // The leading reset clears the previous colours and blinking, so only the new attribute has to
    // be spelled out. For attribute 7 nothing follows it, and "0;" loses its ';' below to become
    // ESC[0m.
    std::string parameters = "0;";
    if (attribute != kDefaultAttribute) {
      const ShownCell cell = ShowCell(' ', attribute, blinking_);
      AppendColourParameters(parameters, mode_, cell.foreground, false);
      AppendColourParameters(parameters, mode_, cell.background, true);
      if (cell.blink) parameters += "5;";
    }
    parameters.pop_back();
    out_ += "\x1b[" + parameters + 'm';
  }

  const GlyphSubstitutes& glyphs_;
  ColourMode mode_;
  bool blinking_;
  std::string& out_;
  uint8_t attribute_ = kDefaultAttribute;
};

}  // namespace

void CaptureFrame(uint8_t rows, uint8_t leftOut, const GlyphSubstitutes& glyphs, Frame& frame) {
  const uint8_t* video = bios::VideoMemory();
  const bool blinking = bios::Blinking();
  // A leftOut at or past rows matches no row, so nothing is dropped and the cursor does not shift.
  const bool leavesOut = leftOut < rows;
  frame.rows = static_cast<uint8_t>(rows - (leavesOut ? 1 : 0));
  for (unsigned row = 0, shown = 0; row < rows; ++row) {
    if (row == leftOut) continue;
    for (unsigned column = 0; column < kColumns; ++column) {
      const uint8_t* cell = video + row * kRowBytes + column * 2;
      frame.At(column, shown) = ShowCell(glyphs.Shown(cell[0]), cell[1], blinking);
    }
    ++shown;
  }
  frame.border = bios::BorderRegister() % 16;
  frame.cursor = CursorStyleOf(bios::CursorType());
  frame.cursorColumn = bios::CursorColumn();
  const uint8_t row = bios::CursorRow();
  // With 25 rows and leftOut 24, a cursor on row 24 is not moved here; the clamp below then puts
  // it on 23, the last row shown.
  frame.cursorRow = static_cast<uint8_t>(leavesOut && row > leftOut ? row - 1 : row);
  if (frame.cursorRow >= frame.rows) frame.cursorRow = static_cast<uint8_t>(frame.rows - 1);
}

std::string CarriedLines(const uint8_t* video, uint8_t cursorRow, const GlyphSubstitutes& glyphs,
                         ColourMode mode, bool blinking) {
  int first = -1;
  int last = -1;
  for (int row = 0; row < cursorRow; ++row) {
    if (IsBlankRow(video + row * kRowBytes)) continue;
    if (first < 0) first = row;
    last = row;
  }
  std::string out;
  CarriedRowWriter writer(glyphs, mode, blinking, out);
  // first stays -1 when no row has content, and the result is empty. Blank rows between first and
  // last are still written, as empty lines, to keep the spacing.
  for (int row = first; first >= 0 && row <= last; ++row) writer.Write(video + row * kRowBytes);
  return out;
}

}  // namespace platform::terminal
