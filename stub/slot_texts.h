#pragma once
// The stored WAD list as the front-end holds it: the nine slot names read from, and written back
// into, the stub's file on disk.
#include <cstdint>

#include "platform/dos_files.h"
#include "platform/text.h"
#include "stub/stored_field.h"

// The largest DOOM.EXE, in bytes, that the front-end takes for the stub.
constexpr int32_t StubSizeLimit = 50000;

// A slot's name (length 0 to 12); its first 12 cells are the image written into the file, so
// the cells behind the name hold spaces.
using SlotText = Text;
// Slots 1 to 9; index 0 is not used.
extern SlotText SlotTexts[kSlotCount + 1];

// The stub file is open with a record size of 1. Reading fills SlotTexts with the names, spaces
// removed and a to z upper-cased; a read cut short by the end of the file gives a shorter name.
void ReadSlots(dos::File& stub);
// Writes the 12 name positions of each slot in one write; the separators keep their values.
// Returns false when a seek, read or write failed; the cells then hold their old names.
bool WriteSlots(dos::File& stub);
