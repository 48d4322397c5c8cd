#pragma once
// The five network entries: their summary lines on the main screen and their editor.
#include <cstdint>

// 0 before the first summary is drawn, then the entry that carries the marker.
extern uint8_t CurrentNetEntry;

// Draws the summary of the entry whose digit is in LastKey, with that foreground colour.
void NetEntrySummary(uint8_t colour);
// The editor of the entry whose digit is in LastKey.
void NetEntryEditor();
