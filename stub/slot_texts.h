// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The stored WAD list of the stub's file on disk, as the front-end reads the nine slot names
// from it and writes them back.
#include <cstdint>

#include "platform/dos_files.h"
#include "state/slot_list.h"
#include "stub/stored_field.h"

// The front-end has a slot for every cell of the stored field.
static_assert(kPwadSlots == kSlotCount);

// The stub file is open with a record size of 1. Reading fills slots with the names, spaces
// removed and a to z upper-cased; a read cut short by the end of the file gives a shorter name.
void ReadSlots(dos::File& stub, SlotList& slots);
// Writes the 12 name positions of each slot in one write; the separators keep their values.
// Returns false when a seek, read or write failed; the cells then hold their old names.
bool WriteSlots(dos::File& stub, const SlotList& slots);
