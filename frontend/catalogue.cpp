#include "frontend/catalogue.h"

#include <vector>

#include "frontend/slots.h"
#include "platform/console.h"
#include "platform/dos_find.h"
#include "screen/colour_text.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"
#include "stub/slot_texts.h"

namespace {

Text WithoutSpaces(Text text) {
  for (int at = text.FindChar(' '); at >= 0; at = text.FindChar(' ')) text.Delete(at, 1);
  return text;
}

bool MatchesCurrentSlot(const Text& name) {
  return name.Find(WithoutSpaces(SlotTexts[CurrentSlot])) >= 0;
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

void MoveSelectionTimes(bool up, unsigned moves) {
  for (; moves > 0; --moves) MoveSelection(up);
}

}  // namespace

const CatalogueEntry& CatalogueAt(uint16_t n) {
  return Catalogue[n <= CatalogueCount ? n : 0];
}

void FillCatalogue() {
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
  MoveSelectionTimes(up, LastRow);
}

void MoveSelectionToEnd(bool up) {
  if (up) return MoveSelectionTimes(true, SelectedEntry - 1u);
  MoveSelectionTimes(false, CatalogueCount > SelectedEntry ? CatalogueCount - SelectedEntry : 0u);
}
