// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The 8 bytes of a WindowState, shared by the handle and the screen slots: attribute, cursor
// column and row within the window, the window's two corners (low byte first), one spare byte.
#include <cstdint>

#include "screen/window_state.h"

constexpr uint16_t kWindowStateSize = 8;
void StoreWindowState(uint8_t* block);
// Puts back attribute and corners without the console's checks, then the cursor in that window.
void LoadWindowState(const uint8_t* block);
