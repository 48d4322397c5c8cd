// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "frontend/slots.h"
#include "platform/console.h"
#include "platform/dos_find.h"
#include "screen/colour_text.h"
#include "screen/screen_state.h"
#include "screen/text_ops.h"
#include "screen/video_services.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "stub/slot_texts.h"

namespace {

Text CurrentSlotName() {
  return WithoutSpaces(SlotTexts[CurrentSlot]);
}

bool MatchesCurrentSlot(const Text& name) {
  return name.Find(CurrentSlotName()) >= 0;
}

Text CatalogueLine(const CatalogueEntry& entry) {
  const Text name = entry.name;
  int dot = name.FindChar('.');
  Text base = dot < 0 ? Text() : name.Copy(0, static_cast<unsigned>(dot));
  return " " + PadRight(base, 8) + ".WAD   " + NumberToText(entry.size / 1024) + "K";
}

// A line as wide as the window puts its last character in place without moving the cursor, so
// that a huge size never wraps into the next line or scrolls the window.
void WriteWithinLine(const Text& text) {
  unsigned room = (crt::WindMax() & 0xFF) - (crt::WindMin() & 0xFF) + 2u - crt::WhereX();
  if (text.size() < room) return crt::Write(text);
  crt::Write(text.Copy(0, room - 1));
  WriteCell(text[room - 1]);
}

void AddFoundEntries(dos::SearchRec& rec) {
  for (; dos::DosError() == 0 && CatalogueCount < kCatalogueLimit; dos::FindNext(rec)) {
    if (rec.name == Text("DOOM.WAD") || rec.name == Game.iwad) continue;
    Catalogue.push_back(CatalogueEntry{CatalogueName(rec.name), rec.size});
    ++CatalogueCount;
  }
}

void DrawFirstLines() {
  for (uint16_t n = 1; n <= LastRow && n <= CatalogueCount; ++n) {
    DrawCatalogueEntry(n, false, false);
    if (crt::WhereY() < LastRow) crt::WriteLn();
  }
}

// The lines that stay in view keep the colours they were drawn with; only the new one is drawn.
void StepOrScrollUp(uint8_t row) {
  crt::GotoXY(1, row == 1 ? 1 : static_cast<uint8_t>(row - 1));
  if (row != 1) return;
  crt::InsLine();
  ++MatchRecord.row;
}

void StepOrScrollDown(uint8_t row) {
  if (row != LastRow) return crt::GotoXY(1, static_cast<uint8_t>(row + 1));
  crt::WriteLn();
  --MatchRecord.row;
}

// Needed only while no line has yet been remembered, and then once for each name the slot shows.
const std::vector<uint16_t>& MatchingEntries() {
  const Text name = CurrentSlotName();
  if (CachedMatches.filled && CachedMatches.name == name) return CachedMatches.entries;
  CachedMatches = MatchesOfName{name, true, {}};
  for (unsigned n = 1; n <= CatalogueCount; ++n)
    if (MatchesCurrentSlot(Catalogue[n].name))
      CachedMatches.entries.push_back(static_cast<uint16_t>(n));
  return CachedMatches.entries;
}

// The first entry that the single moves from `from` to `to` would draw in the match colour:
// they draw every entry between the two, in the order they pass them.
uint16_t FirstMatchPassed(uint16_t from, uint16_t to) {
  const std::vector<uint16_t>& entries = MatchingEntries();
  if (from < to) {
    auto at = std::lower_bound(entries.begin(), entries.end(), from);
    return at != entries.end() && *at <= to ? *at : 0;
  }
  auto at = std::upper_bound(entries.begin(), entries.end(), from);
  return at != entries.begin() && *std::prev(at) >= to ? *std::prev(at) : 0;
}

// Scrolls as the single moves would, all at once: the lines that stay in view keep their colours.
void ShiftWindow(int lines) {
  for (int n = lines; n > 0; --n) {
    crt::GotoXY(1, LastRow);
    crt::WriteLn();
  }
  for (int n = lines; n < 0; ++n) {
    crt::GotoXY(1, 1);
    crt::InsLine();
  }
}

// Every entry the single moves passed that is now in view, drawn as they leave it, the highlight
// last so that the cursor ends where theirs does.
void RedrawPassed(uint16_t from, uint16_t to, int top) {
  const int bottom = top + LastRow - 1;
  const int first = std::max<int>(std::min(from, to), top);
  const int last = std::min<int>(std::max(from, to), bottom);
  for (int n = first; n <= last; ++n) {
    if (n == to) continue;
    crt::GotoXY(1, static_cast<uint8_t>(n - top + 1));
    DrawCatalogueEntry(static_cast<uint16_t>(n), false, false);
  }
  crt::GotoXY(1, static_cast<uint8_t>(to - top + 1));
  DrawCatalogueEntry(to, true, false);
}

void JumpTo(uint16_t to) {
  const uint16_t from = SelectedEntry;
  if (CatalogueCount == 0 || to == from) return;
  const int row = crt::WhereY();
  const int top = from - row + 1;
  const int moves = to - from;
  const int newRow = std::clamp(row + moves, 1, static_cast<int>(LastRow));
  const int newTop = to - newRow + 1;
  const int shift = newTop - top;
  MatchRecord.row -= shift;
  if (MatchRecord.entry == 0)
    if (uint16_t match = FirstMatchPassed(from, to))
      MatchRecord = MatchLine{match, 1, match - newTop + 1};
  if (std::abs(shift) < LastRow) ShiftWindow(shift);
  SelectedEntry = to;
  RedrawPassed(from, to, newTop);
}

}  // namespace

const CatalogueEntry& CatalogueAt(uint16_t n) {
  return Catalogue[n <= CatalogueCount ? n : 0];
}

void FillCatalogue() {
  CachedMatches = MatchesOfName{};
  CatalogueCount = 0;
  Catalogue.resize(1);
  dos::SearchRec rec;
  dos::FindFirst(GameDirectory + "*.Wad", dos::kAnyFile, rec);
  if (dos::DosError() != 0) {
    crt::Write("File not found\r\n");
    crt::WriteLn();
    return;
  }
  AddFoundEntries(rec);
  LastRow = static_cast<uint8_t>(ScreenRows - 6);
  DrawFirstLines();
}

void DrawCatalogueEntry(uint16_t n, bool selected, bool plain) {
  if (n == 0 || n > CatalogueCount) return;
  const CatalogueEntry& entry = Catalogue[n];
  const ColourScheme& colours = Config.Colours;
  bool match = MatchesCurrentSlot(entry.name);
  if (match && !plain)
    SetColours(colours.HeadingText, colours.HeadingBack);
  else
    SetColours(colours.ListText, colours.ListBack);
  if (selected) SetColours(colours.CursorText, colours.CursorBack);
  if (MatchRecord.entry == 0 && match) MatchRecord = MatchLine{n, 1, crt::WhereY()};
  crt::ClrEol();
  WriteWithinLine(CatalogueLine(entry));
  SetColours(colours.ListText, colours.ListBack);
}

void MoveSelection(bool up) {
  if (up ? SelectedEntry <= 1 : SelectedEntry >= CatalogueCount) return;
  crt::GotoXY(1, crt::WhereY());
  DrawCatalogueEntry(SelectedEntry, false, false);
  if (up) {
    --SelectedEntry;
    StepOrScrollUp(crt::WhereY());
  } else {
    ++SelectedEntry;
    StepOrScrollDown(crt::WhereY());
  }
  DrawCatalogueEntry(SelectedEntry, true, false);
}

void MoveSelectionByPage(bool up) {
  if (up)
    return JumpTo(static_cast<uint16_t>(SelectedEntry > LastRow ? SelectedEntry - LastRow : 1));
  JumpTo(static_cast<uint16_t>(std::min<int>(SelectedEntry + LastRow, CatalogueCount)));
}

void MoveSelectionToEnd(bool up) {
  JumpTo(up ? 1 : CatalogueCount);
}
