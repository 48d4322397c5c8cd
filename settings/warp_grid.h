#pragma once
// The chooser of the warp episode and level: a grid of 3 episodes by 9 levels walked as one
// ring, with a check mark on the chosen cell.
#include <cstdint>

// A cell packs level * 16 + episode.
constexpr uint8_t WarpCell(uint8_t episode, uint8_t level) {
  return static_cast<uint8_t>(level * 16 + episode);
}

// The cell after (step +1) or before (step -1) cell on the ring E1 levels 1-9, E2 levels 1-9,
// E3 levels 1-9 and E1 again.
uint8_t NextWarpCell(uint8_t cell, int step);

// Works on the NormalSettings' WarpEpisode and WarpLevel; Enter stores the marked cell.
void WarpGrid();
