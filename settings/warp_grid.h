// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The chooser of the warp cell: one column per episode of nine levels, or four columns of eight
// numbered maps, walked as one ring, with a check mark on the chosen cell, the cells of maps
// that the slotted PWADs hold set apart, and a line naming the map under the cursor.
#include <cstdint>

#include "screen/colours.h"
#include "state/warp_target.h"

// A cell packs row * 16 + column.
constexpr uint8_t WarpCell(uint8_t column, uint8_t row) {
  return static_cast<uint8_t>(row * 16 + column);
}

// The cell after (step +1) or before (step -1) cell on the ring column 1 rows 1 .. last,
// column 2, ..., the last column and column 1 again.
uint8_t NextWarpCell(uint8_t cell, int step, const WarpShape& shape);
// The cell one column right (+1) or left (-1) on the same row, the last column and the first
// being neighbours.
uint8_t SideWarpCell(uint8_t cell, int step, const WarpShape& shape);

// A map that a slotted PWAD holds is drawn in this, on the grid's light grey.
inline constexpr uint8_t kHeldMapColour = kRed;

// Works on the NormalSettings' WarpEpisode (the column) and WarpLevel (the row); Enter stores
// the marked cell.
void WarpGrid();
