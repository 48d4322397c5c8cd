// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/pick_list.h"

#include <optional>

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyphs.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/screen_stack.h"
#include "screen/window_state.h"

namespace {

// Shows a list over the saved screen and returns the value chosen from it. Cursor and mark are
// separate: the arrows move the cursor, Space puts the mark on its line, and Enter returns the
// mark. Moving to a line and pressing Enter without Space therefore keeps the stored value. The
// lines are written at window positions, so the list's inside must be the current window before
// any is drawn.
constexpr uint8_t kLineColour = kLightMagenta;
constexpr uint8_t kCursorColour = kLightCyan;
// The check mark and its blanks take columns 1 to 3, so the item's text starts at 4.
constexpr uint8_t kTextColumn = 4;

// The prefixes are colour-coded texts: the check mark in yellow, then the colour of the item's
// text.
constexpr uint8_t kMarkedOpening[] = {kYellowCode, ' ', kCheckMark, ' ', kLightMagentaCode};
// Five bytes but three cells on the screen, as the two colour codes only switch colours.
constexpr uint8_t kMarkedAfterSpace[] = {kYellowCode, ' ', kCheckMark, ' ', kLightCyanCode};
constexpr uint8_t kUnmarkedAfterSpace[] = {' ', ' ', ' ', kLightMagentaCode};

class PickListScreen {
 public:
  PickListScreen(std::span<const Text> items, std::span<const uint16_t> values, uint16_t stored)
      : items_(items), values_(values), mark_(stored), cursor_(MarkedLine()) {}

  // The mark on Enter, nothing on Esc.
  std::optional<uint16_t> Run();
  void DrawOpeningLines();

 private:
  uint8_t MarkedLine() const;
  uint8_t Count() const { return static_cast<uint8_t>(items_.size()); }
  void DrawLines(bool afterSpace);
  // Rewrites the text alone, so a check mark before it stays.
  void DrawCursorLine(uint8_t colour) {
    WriteAtColours(kTextColumn, cursor_, items_[cursor_ - 1], colour, kMagenta);
  }
  void MoveCursor(int step);

  std::span<const Text> items_;
  std::span<const uint16_t> values_;
  uint16_t mark_;
  // Must stay the last member: members are initialised in the order they are declared, and
  // MarkedLine reads the other three.
  uint8_t cursor_;
};

// The line of the mark, or line 1 when the stored value is on no line.
uint8_t PickListScreen::MarkedLine() const {
  // The first match wins, so of two lines with the same value the cursor starts on the upper one.
  for (uint8_t line = 1; line <= Count(); ++line)
    if (values_[line - 1] == mark_) return line;
  return 1;
}

// After Space the mark is on the cursor's line, so that line is written in the cursor's colour,
// and the lines below it must switch back to light magenta. On opening, the marked line itself
// ends in light magenta, so plain blanks are enough for the others.
void PickListScreen::DrawLines(bool afterSpace) {
  crt::GotoXY(1, 1);
  SetColours(kLineColour, kMagenta);
  for (uint8_t line = 1; line <= Count(); ++line) {
    const bool marked = values_[line - 1] == mark_;
    if (marked)
      WriteColourText(afterSpace ? Text(kMarkedAfterSpace, 5) : Text(kMarkedOpening, 5));
    else if (afterSpace)
      WriteColourText(Text(kUnmarkedAfterSpace, 4));
    else
      crt::Write("   ");
    crt::Write(items_[line - 1]);
    // A line end after the last item would scroll a list that exactly fills its box.
    if (line < Count()) crt::WriteLn();
  }
}

void PickListScreen::DrawOpeningLines() {
  DrawLines(false);
  DrawCursorLine(kCursorColour);
}

void PickListScreen::MoveCursor(int step) {
  // The old line loses its highlight before cursor_ changes, as DrawCursorLine draws whatever line
  // cursor_ names. With four items, a step down from 4 leads to 1.
  DrawCursorLine(kLineColour);
  cursor_ = StepRound(cursor_, step, Count());
  DrawCursorLine(kCursorColour);
}

std::optional<uint16_t> PickListScreen::Run() {
  for (;;) {
    const uint8_t key = ReadKeyCode();
    // When the stored value is on no line and Space was not pressed, this returns that value
    // unchanged.
    if (key == kEnterKey) return mark_;
    if (key == kEscKey) return std::nullopt;
    if (key == kUpKey) MoveCursor(-1);
    if (key == kDownKey) MoveCursor(+1);
    if (key == kSpaceKey) {
      mark_ = values_[cursor_ - 1];
      // The mark may have left any line, so all of them are redrawn rather than just the cursor's.
      DrawLines(true);
    }
  }
}

void DrawListBox(const ScreenBox& box) {
  DrawSingleBox(box.x1, box.y1, box.x2, box.y2, kBlack, kMagenta);
}

// Drawn over the list box, the legend must give the window back to the list interior.
void DrawLegendOverList(const ScreenBox& legend) {
  WindowState listWindow = nullptr;
  SaveWindowState(listWindow);
  DrawKeyLegend(legend, kGreen, kWhite, kChooserLegend);
  RestoreWindowState(listWindow);
}

}  // namespace

uint16_t PickList(const PickListLayout& layout, std::span<const Text> items,
                  std::span<const uint16_t> values, uint16_t stored) {
  SaveScreen(layout.slot);
  // The box drawn last leaves its inside as the window. With the legend first that is the list, as
  // needed; in the other order DrawLegendOverList has to put the list's window back.
  if (layout.legendFirst) {
    DrawKeyLegend(layout.legend, kGreen, kWhite, kChooserLegend);
    DrawListBox(layout.list);
  } else {
    DrawListBox(layout.list);
    DrawLegendOverList(layout.legend);
  }
  PickListScreen screen(items, values, stored);
  screen.DrawOpeningLines();
  const std::optional<uint16_t> chosen = screen.Run();
  RestoreScreen(layout.slot);
  // Esc gives back what came in, so callers can store the result without asking how the list was
  // closed.
  return chosen.value_or(stored);
}
