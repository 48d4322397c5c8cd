// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The fixed parts of the main screen: title, slot, command, network and normal-settings panels,
// the slot names and the catalogue box. Leaves the catalogue window current.
#include <cstdint>

// The row (1-based) of the main screen's lower half-block edge; no text is ever written there.
constexpr uint8_t kLowerEdgeRow = 24;

void DrawMainScreen();
