// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The screen save stack: eight numbered screen slots.
#include <cstdint>

void SaveScreen(uint8_t slot);
void RestoreScreen(uint8_t slot);
void CopyWords(const void* source, void* destination, uint16_t byteCount);
// Forgets every slot without releasing its block, as at program start.
void EmptyScreenSlots();
