// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/frame_capture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/bios.h"
#include "platform/machine/device.h"

namespace {

using platform::terminal::CaptureFrame;
using platform::terminal::Frame;
using platform::terminal::GlyphSubstitutes;

struct LeftOutCase {
  uint8_t leftOut;
  uint8_t cursorRow;
  uint8_t shownRows;
  uint8_t shownCursorRow;
};

// Each row's first cell holds its own number, so that a shown row tells which row it is.
TEST(CaptureFrame, LeavesOutTheNamedRowAndMovesTheRowsAndCursorBelowIt) {
  const LeftOutCase cases[] = {
      {23, 10, 24, 10},                   // the cursor above the row stays
      {23, 23, 24, 23},                   // on it: where the row below now stands
      {23, 24, 24, 23},                   // below it: up one
      {24, 24, 24, 23},                   // the last row left out, the cursor on it: kept on screen
      {0, 0, 24, 0},                      // the first row left out
      {bios::kNoRowLeftOut, 24, 25, 24},  // none
  };
  for (const LeftOutCase& c : cases) {
    platform::ResetMachine(25);
    for (unsigned row = 0; row < 25; ++row)
      bios::VideoMemory()[row * 160] = static_cast<uint8_t>(row);
    bios::SetCursorPosition(5, c.cursorRow);
    auto frame = std::make_unique<Frame>();
    CaptureFrame(25, c.leftOut, GlyphSubstitutes(), *frame);
    EXPECT_EQ(frame->rows, c.shownRows) << int{c.leftOut};
    EXPECT_EQ(frame->cursorRow, c.shownCursorRow) << int{c.leftOut} << " " << int{c.cursorRow};
    EXPECT_EQ(frame->cursorColumn, 5);
    for (unsigned shown = 0, row = 0; shown < frame->rows; ++shown, ++row) {
      if (row == c.leftOut) ++row;
      EXPECT_EQ(frame->At(0, shown).glyph, row) << int{c.leftOut} << " shown row " << shown;
    }
  }
}

}  // namespace
