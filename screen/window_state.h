// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// WindowState snapshots: the console's window, cursor and attribute, kept on the heap.
#include <cstdint>

// Either empty (nullptr) or an 8-byte block on the heap: attribute, cursor column, cursor row,
// window top-left and bottom-right (16 bits each), one spare byte.
using WindowState = uint8_t*;

void SaveWindowState(WindowState& handle);
void RestoreWindowState(WindowState handle);
