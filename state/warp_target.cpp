// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/warp_target.h"

#include "screen/text_ops.h"

namespace {
// Turns a cell of the warp grid, with column and row counted from 1, into the map's lump name, its
// settings value and its run command piece. Numbered maps go through MapNumber, while other games
// use column and row as episode and level. WarpPiece tests the cell against the shape first;
// MapLumpName and WarpValue format whatever they are given.
constexpr uint8_t kMapColumns = 4, kMapsPerColumn = 8, kLevelsPerEpisode = 9;

Text TwoDigits(unsigned n) {
  return (n < 10 ? Text("0") : Text()) + NumberToText(static_cast<int32_t>(n));
}
}  // namespace

WarpShape ShapeOf(const GameKind& kind) {
  if (kind.numberedMaps) return {kMapColumns, kMapsPerColumn};
  return {kind.episodes, kLevelsPerEpisode};
}

bool InShape(const WarpShape& shape, uint8_t column, uint8_t row) {
  return column >= 1 && column <= shape.columns && row >= 1 && row <= shape.rows;
}

uint8_t NearestColumn(const WarpShape& shape, uint8_t column) {
  // With four columns, 0 becomes 1 and 6 becomes 4.
  return column < 1 ? 1 : column > shape.columns ? shape.columns : column;
}

uint8_t NearestRow(const WarpShape& shape, uint8_t row) {
  return row < 1 ? 1 : row > shape.rows ? shape.rows : row;
}

unsigned MapNumber(uint8_t column, uint8_t row) {
  // Column 2, row 3 is 1 * 8 + 3 = map 11. The subtraction is unsigned, so column 0 would wrap
  // without the test.
  return (column < 1 ? 0u : column - 1u) * kMapsPerColumn + row;
}

Text MapLumpName(const GameKind& kind, uint8_t column, uint8_t row) {
  if (kind.numberedMaps) return "MAP" + TwoDigits(MapNumber(column, row));
  return Text("E") + NumberToText(column) + "M" + NumberToText(row);
}

Text WarpValue(const GameKind& kind, uint8_t column, uint8_t row) {
  if (kind.numberedMaps) return "MAP;" + NumberToText(static_cast<int32_t>(MapNumber(column, row)));
  return Text("EP;") + NumberToText(column) + " LVL;" + NumberToText(row);
}

Text WarpPiece(const GameKind& kind, uint8_t column, uint8_t row) {
  if (!InShape(ShapeOf(kind), column, row)) return Text();
  if (kind.numberedMaps)
    return " -Warp " + NumberToText(static_cast<int32_t>(MapNumber(column, row)));
  return " -Warp " + NumberToText(column) + " " + NumberToText(row);
}
