// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/slots.h"

#include "frontend/catalogue.h"
#include "platform/base/ascii_case.h"
#include "platform/console.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyph_text.h"
#include "screen/glyphs.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "screen/window_state.h"
#include "state/front_end_state.h"

namespace {

constexpr uint8_t kNameColumn = 8;

void EnterSlotWindow() {
  crt::Window(1, 5, 25, 14);
  SetColours(kWhite, kDarkGrey);
}

// The line remembered in the match colour goes back to the ordinary colours when another
// entry takes its place, as long as it is in view.
void RememberSelectedAsMatch(uint8_t selectedRow) {
  const Text& remembered = CatalogueAt(MatchRecord.entry).name;
  bool other = !(UpperAscii(remembered) == UpperAscii(CatalogueAt(SelectedEntry).name));
  if (MatchRecord.entry != 0 && other && MatchRecord.row >= 1 && MatchRecord.row <= LastRow) {
    crt::GotoXY(MatchRecord.column, static_cast<uint8_t>(MatchRecord.row));
    DrawCatalogueEntry(MatchRecord.entry, false, true);
  }
  MatchRecord = MatchLine{SelectedEntry, 1, selectedRow};
}

void DrawMarker(const Text& marker) {
  crt::GotoXY(kRowMarkerColumn, CurrentSlot);
  crt::Write(marker);
}

}  // namespace

// A cell read from the stub may hold any byte, so the names are drawn as glyphs: the console's
// codes would move the writing out of the cell and scroll the panel.
void DrawSlotNames() {
  EnterSlotWindow();
  for (uint8_t n = 1; n <= 9; ++n) {
    crt::GotoXY(kNameColumn, n);
    WriteGlyphs(SlotTexts[n]);
  }
}

void SetSlot(bool clear) {
  Text& slot = SlotTexts[CurrentSlot];
  slot = Text::Repeat(' ', Text::kCapacity);
  slot.SetLength(0);
  WindowState saved = nullptr;
  SaveWindowState(saved);
  if (!clear) RememberSelectedAsMatch(crt::WhereY());
  EnterSlotWindow();
  if (!clear && CatalogueCount > 0) {
    const Text& name = CatalogueAt(SelectedEntry).name;
    for (unsigned i = 0; i < name.size(); ++i) slot.Append(name[i]);
  }
  crt::GotoXY(kNameColumn, CurrentSlot);
  crt::Write(slot);
  crt::ClrEol();
  RestoreWindowState(saved);
}

void MoveSlotCursor(bool right) {
  WindowState saved = nullptr;
  SaveWindowState(saved);
  EnterSlotWindow();
  DrawMarker(kNoRowMarker);
  if (right)
    CurrentSlot = CurrentSlot >= 9 ? 1 : static_cast<uint8_t>(CurrentSlot + 1);
  else
    CurrentSlot = CurrentSlot <= 1 ? 9 : static_cast<uint8_t>(CurrentSlot - 1);
  SetColours(kLightRed, kDarkGrey);
  DrawMarker(kRowMarker);
  RestoreWindowState(saved);
}
