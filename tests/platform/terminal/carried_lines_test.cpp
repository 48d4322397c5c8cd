// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/terminal/frame_capture.h"

namespace {

using platform::terminal::CarriedLines;
using platform::terminal::ColourMode;
using platform::terminal::GlyphSubstitutes;

// A 25-row page, blank but for the given rows (text in attribute 7 unless marked).
struct Page {
  // A cell is two bytes, character then attribute, so a row takes 160 bytes and row 2, column 3
  // starts at 2 * 160 + 3 * 2 = 326.
  std::array<uint8_t, 25 * 160> video{};
  // A blank cell is a space in attribute 7, not two zero bytes, so the zeroed array has to be
  // filled before any row is written.
  Page() {
    for (unsigned i = 0; i < video.size(); i += 2) {
      video[i] = ' ';
      video[i + 1] = 7;
    }
  }
  // Returns the page itself so that calls chain, a later one overwriting cells of an earlier one.
  // The text must fit within column 79, since nothing stops it running on into the next row.
  Page& Text(unsigned row, const std::string& text, uint8_t attribute = 7, unsigned column = 0) {
    for (unsigned i = 0; i < text.size(); ++i) {
      video[row * 160 + (column + i) * 2] = static_cast<uint8_t>(text[i]);
      video[row * 160 + (column + i) * 2 + 1] = attribute;
    }
    return *this;
  }
};

struct Case {
  const char* name;
  Page page;
  uint8_t cursorRow;
  std::string carried;
};

// The cursor row is an exclusive bound, counted from 0. In the case with rows 2, 4 and 6 written,
// rows 0 and 1 are dropped, rows 3 and 5 become empty lines, and rows 7 and 8 add nothing.
TEST(CarriedLines, CarriesTheRowsAboveTheCursorThatDifferFromTheBlankPage) {
  const GlyphSubstitutes glyphs;
  const std::vector<Case> cases = {
      {"a blank page carries nothing", Page(), 10, ""},
      {"a closing line, trailing blanks trimmed", Page().Text(0, "VANTOR v1.1   "), 1,
       "VANTOR v1.1\n"},
      {"rows at and below the cursor stay behind", Page().Text(0, "a").Text(1, "b"), 1, "a\n"},
      {"blank rows between kept, leading ones dropped",
       Page().Text(2, "one").Text(4, "two").Text(6, "three"), 9, "one\n\ntwo\n\nthree\n"},
      {"a coloured blank row keeps its colours", Page().Text(3, "   ", 0x17), 5,
       "\x1b[0;37;44m   \x1b[0m\n"},
      {"codes show as their glyphs", Page().Text(0, "\x1b\x07\xc9"), 1, "←•╔\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CarriedLines(c.page.video.data(), c.cursorRow, glyphs, ColourMode::kAnsi16, true),
              c.carried)
        << c.name;
  }
}

struct ColourCase {
  const char* name;
  Page page;
  ColourMode mode;
  bool blinking;
  std::string carried;
};

// The VGA and ANSI colour orders differ: attribute 0x1E is foreground 14 on background 1, which
// gives 93 and 44. Attribute 0x8C keeps foreground 12 as 91 both ways, but its background is 0
// with blink code 5, or 8 as code 100.
TEST(CarriedLines, KeepEachCellsColoursWithAttribute7InTheTerminalsOwn) {
  const GlyphSubstitutes glyphs;
  const std::vector<ColourCase> cases = {
      {"a coloured banner, then the colours back before the line end",
       Page().Text(0, "VANTOR", 0x1E).Text(0, " v1.1", 7, 6), ColourMode::kAnsi16, true,
       "\x1b[0;93;44mVANTOR\x1b[0m v1.1\n"},
      {"trailing blanks in attribute 7 left out, coloured ones kept",
       Page().Text(0, "a  ", 0x4F).Text(0, " b    ", 7, 3), ColourMode::kAnsi16, true,
       "\x1b[0;97;41ma  \x1b[0m b\n"},
      {"colours change only where the attribute does",
       Page().Text(0, "ab", 0x2A).Text(0, "cd", 0x2B, 2), ColourMode::kAnsi16, true,
       "\x1b[0;92;42mab\x1b[0;96;42mcd\x1b[0m\n"},
      {"each line ends in the terminal's colours",
       Page().Text(0, "x", 0x1F).Text(0, "y", 7, 1).Text(1, "z", 0x1F), ColourMode::kAnsi16, true,
       "\x1b[0;97;44mx\x1b[0my\n\x1b[0;97;44mz\x1b[0m\n"},
      {"256 colours", Page().Text(0, "w", 0x5E), ColourMode::kPalette256, true,
       "\x1b[0;38;5;227;48;5;127mw\x1b[0m\n"},
      {"24-bit colour", Page().Text(0, "w", 0x01), ColourMode::kTrueColour, true,
       "\x1b[0;38;2;0;0;170;48;2;0;0;0mw\x1b[0m\n"},
      {"bit 7 blinks with blinking on", Page().Text(0, "!", 0x8C), ColourMode::kAnsi16, true,
       "\x1b[0;91;40;5m!\x1b[0m\n"},
      {"bit 7 a bright background with blinking off", Page().Text(0, "!", 0x8C),
       ColourMode::kAnsi16, false, "\x1b[0;91;100m!\x1b[0m\n"},
  };
  // Cursor row 2 lets rows 0 and 1 through, which the case with two written lines needs.
  for (const ColourCase& c : cases) {
    EXPECT_EQ(CarriedLines(c.page.video.data(), 2, glyphs, c.mode, c.blinking), c.carried)
        << c.name;
  }
}

}  // namespace
