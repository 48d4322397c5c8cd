// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/warp_grid.h"

#include <vector>

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyph_text.h"
#include "screen/glyphs.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "settings/key_legend.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/map_line.h"
#include "state/slot_wads.h"

namespace {

// The grid's box keeps its right edge and widens to the left; it is never narrower than the
// three episodes' box.
constexpr uint8_t kRightEdge = 62, kTop = 10, kNarrowestInside = 31, kThreeEpisodesLeft = 30;

uint8_t ColumnOf(uint8_t cell) {
  return cell % 16;
}
uint8_t RowOf(uint8_t cell) {
  return cell / 16;
}

struct GridLayout {
  GameKind kind;
  WarpShape shape;
  uint8_t cellWidth;  // " E1-LVL1 " or " MAP07 "
  uint8_t inside;     // the box's inner width

  explicit GridLayout(const GameKind& game)
      : kind(game),
        shape(ShapeOf(game)),
        cellWidth(game.numberedMaps ? 7 : 9),
        inside(static_cast<uint8_t>(shape.columns * (cellWidth + 1) + 1)) {
    if (inside < kNarrowestInside) inside = kNarrowestInside;
  }
  uint8_t Left() const { return static_cast<uint8_t>(kRightEdge - inside - 1); }
  // The map line's row, below the grid's rows.
  uint8_t LineRow() const { return static_cast<uint8_t>(shape.rows + 1); }
  // The cell's text starts one column right of its mark column.
  uint8_t MarkColumn(uint8_t cell) const {
    return static_cast<uint8_t>(1 + (ColumnOf(cell) - 1) * (cellWidth + 1));
  }
  Text CellText(uint8_t cell) const {
    if (kind.numberedMaps) return " " + MapLumpName(kind, ColumnOf(cell), RowOf(cell)) + " ";
    return Text(" E") + NumberToText(ColumnOf(cell)) + "-LVL" + NumberToText(RowOf(cell)) + " ";
  }
};

class WarpCursor {
 public:
  WarpCursor(const GridLayout& layout, uint8_t cell)
      : layout_(layout), wads_(ReadSlotWads(true)), cell_(cell) {}
  uint8_t Mark() const { return mark_; }

  // Row by row as one text, as the three episodes' grid always was, then the held maps over it.
  void DrawGrid() const {
    SetColours(kBlack, kLightGrey);
    for (uint8_t row = 1; row <= layout_.shape.rows; ++row) {
      Text line;
      for (uint8_t column = 1; column <= layout_.shape.columns; ++column)
        line += " " + layout_.CellText(WarpCell(column, row));
      WriteAt(1, row, line.Copy(0, line.size() - 1));
      for (uint8_t column = 1; column <= layout_.shape.columns; ++column) {
        if (Held(WarpCell(column, row))) DrawCell(WarpCell(column, row));
      }
    }
  }
  void Show() const {
    DrawCell(cell_, true);
    crt::GotoXY(1, layout_.LineRow());
    SetColours(kBlack, kLightGrey);
    const Text line = MapLine(wads_, layout_.kind, ColumnOf(cell_), RowOf(cell_));
    WriteGlyphs(PadRight(line.Copy(0, layout_.inside), layout_.inside));
  }
  void MoveTo(uint8_t cell) {
    DrawCell(cell_);
    cell_ = cell;
    Show();
  }
  uint8_t Cell() const { return cell_; }
  void MarkCell() {
    if (mark_ != 0)
      WriteAtColours(layout_.MarkColumn(mark_), RowOf(mark_), " ", kLightGrey, kLightGrey);
    WriteAtColours(layout_.MarkColumn(cell_), RowOf(cell_), Text::Char(kCheckMark), kLightCyan,
                   kLightGrey);
    mark_ = cell_;
  }

 private:
  bool Held(uint8_t cell) const {
    return LastHolder(wads_, MapLumpName(layout_.kind, ColumnOf(cell), RowOf(cell))) != nullptr;
  }
  void DrawCell(uint8_t cell, bool highlighted = false) const {
    const uint8_t fg = highlighted ? kYellow : Held(cell) ? kHeldMapColour : kBlack;
    WriteAtColours(static_cast<uint8_t>(layout_.MarkColumn(cell) + 1), RowOf(cell),
                   layout_.CellText(cell), fg, highlighted ? kBrown : kLightGrey);
  }

  const GridLayout& layout_;
  std::vector<SlotWad> wads_;
  uint8_t cell_;
  uint8_t mark_ = 0;
};

// Returns the key that ends the walk: Enter or Esc.
uint8_t WalkGrid(WarpCursor& cursor, const WarpShape& shape) {
  for (;;) {
    const uint8_t key = ReadKeyCode();
    if (key == kEnterKey || key == kEscKey) return key;
    if (key == kUpKey) cursor.MoveTo(NextWarpCell(cursor.Cell(), -1, shape));
    if (key == kDownKey) cursor.MoveTo(NextWarpCell(cursor.Cell(), +1, shape));
    if (key == kLeftKey) cursor.MoveTo(SideWarpCell(cursor.Cell(), -1, shape));
    if (key == kRightKey) cursor.MoveTo(SideWarpCell(cursor.Cell(), +1, shape));
    if (key == kSpaceKey) cursor.MarkCell();
  }
}

void DrawFrames(const GridLayout& layout) {
  const uint8_t shift = static_cast<uint8_t>(kThreeEpisodesLeft - layout.Left());
  // A grid wider than three episodes pushes the legend left; the legend still reaches to where
  // the panel's own legend ended, so that none of that one stays showing above the grid.
  DrawKeyLegend({static_cast<uint8_t>(12 - shift), 7, 28, 12}, kGreen, kWhite, kChooserLegend);
  DrawSingleBox(layout.Left(), kTop, kRightEdge, static_cast<uint8_t>(kTop + layout.shape.rows + 2),
                kBlack, kLightGrey);
}

}  // namespace

uint8_t NextWarpCell(uint8_t cell, int step, const WarpShape& shape) {
  const unsigned next = static_cast<uint16_t>(cell + 16 * step);
  const uint8_t column = ColumnOf(cell);
  if (next / 16 == 0)
    return WarpCell(column == 1 ? shape.columns : static_cast<uint8_t>(column - 1), shape.rows);
  if (next / 16 == shape.rows + 1u)
    return WarpCell(column == shape.columns ? 1 : static_cast<uint8_t>(column + 1), 1);
  return static_cast<uint8_t>(next);
}

uint8_t SideWarpCell(uint8_t cell, int step, const WarpShape& shape) {
  const int column = (ColumnOf(cell) - 1 + step + shape.columns) % shape.columns;
  return WarpCell(static_cast<uint8_t>(column + 1), RowOf(cell));
}

void WarpGrid() {
  NormalSettings& normal = Config.Normal;
  const GridLayout layout(Game);
  SaveScreen(2);
  DrawFrames(layout);
  // Kept from DOS: opening the grid mends a stored episode or level of 0 in the record itself,
  // even when the grid is left with Esc.
  if (normal.WarpLevel < 1) normal.WarpLevel = 1;
  if (normal.WarpEpisode < 1) normal.WarpEpisode = 1;
  // A stored cell the game lacks is marked nowhere, so that Enter alone keeps it; the cursor
  // starts on the nearest cell the game has.
  const bool stored = InShape(layout.shape, normal.WarpEpisode, normal.WarpLevel);
  WarpCursor cursor(layout, WarpCell(NearestColumn(layout.shape, normal.WarpEpisode),
                                     NearestRow(layout.shape, normal.WarpLevel)));
  cursor.DrawGrid();
  if (stored) cursor.MarkCell();
  cursor.Show();
  if (WalkGrid(cursor, layout.shape) == kEnterKey && cursor.Mark() != 0) {
    normal.WarpLevel = RowOf(cursor.Mark());
    normal.WarpEpisode = ColumnOf(cursor.Mark());
  }
  RestoreScreen(2);
}
