#include "settings/warp_grid.h"

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyphs.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "settings/key_legend.h"
#include "state/config_record.h"
#include "state/front_end_state.h"

namespace {

constexpr uint8_t kEpisodes = 3, kLevels = 9;

uint8_t EpisodeOf(uint8_t cell) {
  return cell % 16;
}
uint8_t LevelOf(uint8_t cell) {
  return cell / 16;
}

// The cell's text starts one column right of its mark column.
uint8_t MarkColumn(uint8_t cell) {
  switch (EpisodeOf(cell)) {
    case 2:
      return 11;
    case 3:
      return 21;
    default:
      return 1;
  }
}

void DrawCell(uint8_t cell, uint8_t fg, uint8_t bg) {
  WriteAtColours(
      static_cast<uint8_t>(MarkColumn(cell) + 1), LevelOf(cell),
      Text(" E") + NumberToText(EpisodeOf(cell)) + "-LVL" + NumberToText(LevelOf(cell)) + " ", fg,
      bg);
}

void DrawGrid() {
  DrawSingleBox(30, 10, 62, 20, kBlack, kLightGrey);
  for (uint8_t level = 1; level <= kLevels; ++level) {
    const Text n = NumberToText(level);
    crt::Write(Text("  E1-LVL") + n + "   E2-LVL" + n + "   E3-LVL" + n);
    if (level < kLevels) crt::WriteLn();
  }
}

class WarpCursor {
 public:
  explicit WarpCursor(uint8_t cell) : cell_(cell) {}
  uint8_t Cell() const { return cell_; }
  uint8_t Mark() const { return mark_; }

  void Move(int step) {
    DrawCell(cell_, kBlack, kLightGrey);
    cell_ = NextWarpCell(cell_, step);
    DrawCell(cell_, kYellow, kBrown);
  }
  void MarkCell() {
    if (mark_ != 0) WriteAtColours(MarkColumn(mark_), LevelOf(mark_), " ", kLightGrey, kLightGrey);
    WriteAtColours(MarkColumn(cell_), LevelOf(cell_), Text::Char(kCheckMark), kLightCyan,
                   kLightGrey);
    mark_ = cell_;
  }

 private:
  uint8_t cell_;
  uint8_t mark_ = 0;
};

// Returns the key that ends the walk: Enter or Esc.
uint8_t WalkGrid(WarpCursor& cursor) {
  for (;;) {
    const uint8_t key = ReadKeyCode();
    if (key == kEnterKey || key == kEscKey) return key;
    if (key == kUpKey) cursor.Move(-1);
    if (key == kDownKey) cursor.Move(+1);
    if (key == kSpaceKey) cursor.MarkCell();
  }
}

bool InGrid(uint8_t episode, uint8_t level) {
  return episode <= kEpisodes && level <= kLevels;
}

}  // namespace

uint8_t NextWarpCell(uint8_t cell, int step) {
  const unsigned next = static_cast<uint16_t>(cell + 16 * step);
  uint8_t episode = EpisodeOf(cell);
  if (next / 16 == 0) {
    episode = episode == 1 ? kEpisodes : static_cast<uint8_t>(episode - 1);
    return WarpCell(episode, kLevels);
  }
  if (next / 16 == kLevels + 1) {
    episode = episode == kEpisodes ? 1 : static_cast<uint8_t>(episode + 1);
    return WarpCell(episode, 1);
  }
  return static_cast<uint8_t>(next);
}

void WarpGrid() {
  NormalSettings& normal = Config.Normal;
  SaveScreen(2);
  DrawKeyLegend({12, 7, 28, 12}, kGreen, kWhite, kChooserLegend);
  DrawGrid();
  // Kept from DOS: opening the grid mends a stored episode or level of 0 in the record itself,
  // even when the grid is left with Esc.
  if (normal.WarpLevel < 1) normal.WarpLevel = 1;
  if (normal.WarpEpisode < 1) normal.WarpEpisode = 1;
  // A stored cell outside the grid is shown nowhere: the cursor starts on E1 level 1, unmarked.
  const bool stored = InGrid(normal.WarpEpisode, normal.WarpLevel);
  WarpCursor cursor(stored ? WarpCell(normal.WarpEpisode, normal.WarpLevel) : WarpCell(1, 1));
  if (stored) cursor.MarkCell();
  DrawCell(cursor.Cell(), kYellow, kBrown);
  if (WalkGrid(cursor) == kEnterKey && cursor.Mark() != 0) {
    normal.WarpLevel = LevelOf(cursor.Mark());
    normal.WarpEpisode = EpisodeOf(cursor.Mark());
  }
  RestoreScreen(2);
}
