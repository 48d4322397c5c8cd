#pragma once
// The screen save stack: WindowState snapshots and eight numbered screen slots.
#include <cstdint>

// Rows of the screen; every screen copy covers ScreenRows * 160 bytes.
extern uint8_t ScreenRows;

// Either empty (nullptr) or an 8-byte block on the heap: attribute, cursor column, cursor row,
// window top-left and bottom-right (16 bits each), one spare byte.
using WindowState = uint8_t*;

void SaveWindowState(WindowState& handle);
void RestoreWindowState(WindowState handle);
void SaveScreen(uint8_t slot);
void RestoreScreen(uint8_t slot);
void CopyWords(const void* source, void* destination, uint16_t byteCount);
// Forgets every slot without releasing its block, as at program start.
void EmptyScreenSlots();
