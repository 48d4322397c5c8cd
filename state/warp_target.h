// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the game starts, as the NormalSettings' WarpEpisode and WarpLevel name it in a game of
// either kind: the column and the row of the warp grid, a numbered map being
// (column - 1) * 8 + row.
#include <cstdint>

#include "platform/base/text.h"
#include "state/game_kind.h"

struct WarpShape {
  uint8_t columns;  // episodes, or 4 columns of numbered maps
  uint8_t rows;     // 9 levels, or 8 maps a column
};

WarpShape ShapeOf(const GameKind& kind);
bool InShape(const WarpShape& shape, uint8_t column, uint8_t row);
// The cell inside the shape closest to column and row, each taken into its range on its own.
uint8_t NearestColumn(const WarpShape& shape, uint8_t column);
uint8_t NearestRow(const WarpShape& shape, uint8_t row);

// The numbered map of a cell; a column of 0 counts as the first.
unsigned MapNumber(uint8_t column, uint8_t row);
// The map's lump name: "MAP07" or "E1M7".
Text MapLumpName(const GameKind& kind, uint8_t column, uint8_t row);
// The settings line's value: "MAP;7" or "EP;1 LVL;7".
Text WarpValue(const GameKind& kind, uint8_t column, uint8_t row);
// The run command's piece, " -Warp 7" or " -Warp 1 7"; empty when the game lacks the cell.
Text WarpPiece(const GameKind& kind, uint8_t column, uint8_t row);
