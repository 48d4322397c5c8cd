#pragma once
// The five network entries: their summary lines on the main screen and their editor.
#include <cstdint>

// Draws the summary of entry 1 to 5 with that foreground colour and moves the marker to it;
// any other number draws nothing.
void NetEntrySummary(uint8_t entry, uint8_t colour);
// The editor of entry 1 to 5; any other number opens nothing.
void NetEntryEditor(uint8_t entry);
