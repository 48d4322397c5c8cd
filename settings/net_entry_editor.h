#pragma once
// The editor of one network entry.
#include <cstdint>

// The editor of entry 1 to 5; any other number opens nothing.
void NetEntryEditor(uint8_t entry);
