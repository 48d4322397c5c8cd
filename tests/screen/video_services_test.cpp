// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/video_services.h"

#include <gtest/gtest.h>

#include "platform/bios.h"
#include "platform/console.h"
#include "screen/colour_text.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace {

using testing_support::ToolkitTest;
using VideoServices = ToolkitTest;

// Checks the calls that work below the console's own output: writing a cell at the cursor, setting
// the border colour and loading glyphs. Each test reads the effect back from the test machine's
// screen, border register or glyph store.
TEST_F(VideoServices, WriteCellNeitherMovesTheCursorNorScrolls) {
  crt::Window(1, 25, 80, 25);
  // In the last cell of a one-row window, an ordinary console write would move on and scroll.
  crt::GotoXY(80, 1);
  crt::SetTextAttr(0x4F);
  WriteCell('Z');
  EXPECT_EQ(testing_support::CharAt(80, 25), 'Z');
  EXPECT_EQ(testing_support::AttrAt(80, 25), 0x4F);
  EXPECT_EQ(crt::WhereX(), 80);
  EXPECT_EQ(testing_support::CharAt(1, 24), ' ');
}

TEST_F(VideoServices, SetBorderSendsTheColourPlus48ButZero) {
  // The sum keeps only its low byte: 250 + 48 = 298, and 298 - 256 = 42.
  for (auto [colour, value] : {std::pair{0, 0}, {1, 49}, {5, 53}, {15, 63}, {250, 42}}) {
    SetBorder(static_cast<uint8_t>(colour));
    EXPECT_EQ(bios::BorderRegister(), value) << colour;
  }
}

TEST_F(VideoServices, LoadGlyphsLoadsFirstToLastAndNothingWhenCrossed) {
  uint8_t table[3 * 16] = {};
  for (unsigned i = 0; i < sizeof table; ++i) table[i] = static_cast<uint8_t>(i);
  LoadGlyphs(table, 16, 200, 199);
  EXPECT_EQ(bios::LoadedGlyph(199), nullptr);
  EXPECT_EQ(bios::LoadedGlyph(200), nullptr);
  LoadGlyphs(table, 16, 128, 130);
  ASSERT_NE(bios::LoadedGlyph(130), nullptr);
  // Glyph 130 is the third in the table, so its last byte is 2 * 16 + 15 = 47.
  EXPECT_EQ(bios::LoadedGlyph(130)[15], 47);
  EXPECT_EQ(bios::LoadedGlyph(131), nullptr);
}

}  // namespace
