// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one-line summary of a network entry, as the main screen's network panel shows it, and
// the panel's lines.
#include <cstdint>

#include "platform/base/text.h"
#include "state/config_record.h"

constexpr unsigned kSummaryLength = 18;
// The main screen's network panel: entry n's line is row kNetPanelTop + n - 1, from column
// kNetPanelLeft to the screen's right edge.
constexpr uint8_t kNetPanelLeft = 55;
constexpr uint8_t kNetPanelTop = 18;

// "P:" port " B:" rate in kbit/s "K ", then "DM " and "DT " with the number or "ANS", cut to
// 18 characters.
Text SummaryText(const NetEntry& entry);
// Draws the summary line of entry 1 to 5 with that foreground colour; any other number draws
// nothing. The marker and CurrentNetEntry stay as they are.
void NetEntrySummary(uint8_t entry, uint8_t colour);
// Takes the marker off CurrentNetEntry, draws it before entry 1 to 5 and makes that entry
// current; any other number changes nothing.
void MarkNetEntry(uint8_t entry);
// Both: the marker moved to the entry, then its summary drawn in that colour.
void ShowMarkedSummary(uint8_t entry, uint8_t colour);
// The entry that carries the marker, or entry 1 before any does.
NetEntry& MarkedNetEntry();
