// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The editor of one network entry.
#include <cstdint>

// The editor of entry 1 to 5, which also carries the marker from then on; any other number
// opens nothing. Returns true when it handed a serial game off, which ends the main loop.
bool NetEntryEditor(uint8_t number);
