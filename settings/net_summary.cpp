// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/net_summary.h"

#include "platform/console.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyph_text.h"
#include "screen/glyphs.h"
#include "screen/text_ops.h"
#include "screen/window_state.h"
#include "state/front_end_state.h"

namespace {

// Formats a network entry as a short summary and draws summaries and the row marker in the main
// screen's panel. All drawing goes through InPanel, which borrows the panel's window and then
// gives the caller's back. CurrentNetEntry tells which row carries the marker; MarkNetEntry moves
// both together, and setting the number alone would leave the old marker on the screen.
constexpr uint8_t kPanelBack = kDarkGrey;
// The panel is 26 columns wide, so an 18-character summary ends at column 25 and never wraps.
constexpr uint8_t kSummaryColumn = 8;

void WriteMarker(uint8_t entry, const Text& marker, uint8_t colour) {
  crt::GotoXY(kRowMarkerColumn, entry);
  SetColours(colour, kPanelBack);
  crt::Write(marker);
}

void WriteSummaryLine(uint8_t entry, uint8_t colour) {
  const Text summary = SummaryText(Config.NetEntries[entry - 1]);
  crt::GotoXY(kSummaryColumn, entry);
  SetColours(colour, kPanelBack);
  WriteGlyphs(summary);
  // A shorter summary clears what a longer one left behind; a full one covers all its columns
  // itself.
  if (summary.size() < kSummaryLength) crt::ClrEol();
}

// Any other number would draw outside the panel.
bool IsNetEntry(uint8_t entry) {
  return entry >= 1 && entry <= 5;
}

// Draws in the panel's window and gives the caller's window, cursor and colours back.
template <typename Draw>
void InPanel(Draw draw) {
  WindowState saved = nullptr;
  SaveWindowState(saved);
  crt::Window(kNetPanelLeft, kNetPanelTop, 80, kNetPanelTop + 4);
  draw();
  RestoreWindowState(saved);
}

}  // namespace

Text SummaryText(const NetEntry& entry) {
  // The rate is in hundreds of bit/s, so 1152 splits into 115 and 2 and reads "115.2"; a zero
  // tenth is left out.
  Text text = Text("P:") + NumberToText(entry.ComPort) + " B:" + NumberToText(entry.BaudRate / 10);
  if (entry.BaudRate % 10 != 0) text += Text(".") + NumberToText(entry.BaudRate % 10);
  text += "K ";
  if (entry.DeathMatch != 0) text += "DM ";
  text += entry.CallPlayer != 0 ? Text("DT ") + PhoneNumberText(entry) : Text("ANS");
  // The cut can take the whole phone number: "P:1 B:115.2K DM DT" is already 18 characters.
  return text.Copy(0, kSummaryLength);
}

void NetEntrySummary(uint8_t entry, uint8_t colour) {
  if (!IsNetEntry(entry)) return;
  InPanel([entry, colour] { WriteSummaryLine(entry, colour); });
}

void MarkNetEntry(uint8_t entry) {
  if (!IsNetEntry(entry)) return;
  InPanel([entry] {
    // Erasing comes before drawing, so that marking the current entry again leaves its marker in
    // place. A number outside 1 to 5 means there is no marker to erase.
    if (IsNetEntry(CurrentNetEntry)) WriteMarker(CurrentNetEntry, kNoRowMarker, kWhite);
    WriteMarker(entry, kRowMarker, kLightRed);
  });
  CurrentNetEntry = entry;
}

void ShowMarkedSummary(uint8_t entry, uint8_t colour) {
  MarkNetEntry(entry);
  NetEntrySummary(entry, colour);
}

NetEntry& MarkedNetEntry() {
  return Config.NetEntries[(IsNetEntry(CurrentNetEntry) ? CurrentNetEntry : 1) - 1];
}
