#pragma once
// The screen save stack: eight numbered screen slots.
#include <cstdint>

// Rows of the screen; every screen copy covers ScreenRows * 160 bytes.
extern uint8_t ScreenRows;

void SaveScreen(uint8_t slot);
void RestoreScreen(uint8_t slot);
void CopyWords(const void* source, void* destination, uint16_t byteCount);
// Forgets every slot without releasing its block, as at program start.
void EmptyScreenSlots();
