// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The warp grid's line about the map under its cursor: "MAP07 Dead Simple (SUNLUST.WAD)", from
// the last slot that holds the map, as the engines load later files over earlier ones.
#include <cstdint>
#include <vector>

#include "platform/base/text.h"
#include "state/game_kind.h"
#include "state/slot_wads.h"

// The slot whose file holds the map, the last one; or none.
const SlotWad* LastHolder(const std::vector<SlotWad>& wads, const Text& map);

// The map, its title where the holder's lumps give one, and the holder's name; empty when no
// slot holds the map.
Text MapLine(const std::vector<SlotWad>& wads, const GameKind& kind, uint8_t column, uint8_t row);
