// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/normal_settings_panel.h"

#include "platform/console.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/key_codes.h"
#include "screen/row_menu.h"
#include "screen/screen_stack.h"
#include "screen/screen_state.h"
#include "screen/text_ops.h"
#include "screen/window_state.h"
#include "settings/key_legend.h"
#include "settings/pick_list.h"
#include "settings/warp_grid.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"
#include "state/warp_target.h"

namespace {

// Runs the five-row panel at the lower left over Config.Normal. Changes are written to the record
// at once, so Esc only ends the loop and takes nothing back. The screen is saved in slot 5 on
// opening, apart from the skill list's slot 2. On closing, the old screen returns first, then the
// rows are redrawn with the new values, and the caller's window comes back last.
constexpr uint8_t kRows = 5;
// A blank and a 10-character label fill columns 1 to 11. A value of 11 characters then ends at
// column 22 of the window's 23.
constexpr uint8_t kValueColumn = 12;
// The value ends before the window's last column, so that writing it never wraps into the next
// row, whatever a stored number holds.
constexpr uint8_t kValueWidth = 11;

constexpr ColourPair kHighlighted = {kYellow, kRed};
constexpr ColourPair kNormal = {kWhite, kDarkGrey};

const Text kLabels[] = {"WARP    : ", "SKILL   : ", "SoundFx : ", "MusiC   : ", "Sound   : "};
static_assert(std::size(kLabels) == kRows);

const Text kLegend[3] = {" Space= Change", " Cr   = Edit", " Esc  = Done"};

constexpr PickListLayout kSkillList = {2, {32, 13, 49, 18}, {30, 6, 51, 12}, true};

void SetPanelWindow() {
  crt::Window(2, 18, 24, ScreenRows);
}

// Serves rows 3 to 5 only: the callers handle rows 1 and 2 before they come here.
uint8_t* SwitchOfRow(uint8_t row) {
  NormalSettings& normal = Config.Normal;
  if (row == 3) return &normal.SoundFx;
  if (row == 4) return &normal.Music;
  return &normal.Sound;
}

Text RowValue(uint8_t row) {
  const NormalSettings& normal = Config.Normal;
  if (row == 1) return WarpValue(Game, normal.WarpEpisode, normal.WarpLevel);
  if (row == 2) return SkillName(normal.Skill).Copy(0, 11);
  return YesNo(*SwitchOfRow(row) != 0);
}

void DrawRow(uint8_t row, ColourPair colours) {
  crt::GotoXY(1, row);
  SetColours(colours.fg, colours.bg);
  crt::Write(Text(" ") + kLabels[row - 1]);
  const Text value = RowValue(row).Copy(0, kValueWidth);
  if (row == 1)
    WriteAt(kValueColumn, 1, value);
  else
    crt::Write(value);
  // Carries the row's background on to the window's edge, so the highlight is a full bar and no
  // longer value shows through.
  crt::ClrEol();
}

void ChangeRow(uint8_t row) {
  NormalSettings& normal = Config.Normal;
  if (row == 1) {
    WarpGrid();
  } else if (row == 2) {
    normal.Skill = static_cast<uint8_t>(
        PickList(kSkillList, SkillNames, std::span(kLineNumbers).first(std::size(SkillNames)),
                 normal.Skill));
  } else {
    // Unlike the network entries' switches, a stored 2 reads as on and stays on.
    uint8_t& flag = *SwitchOfRow(row);
    // So 0 becomes 1, 1 becomes 0, and 2 becomes 1.
    flag = flag == 1 ? 0 : 1;
  }
}

void EnterOnRow(uint8_t row) {
  ChangeRow(row);
  // A chooser's screen may come back from the off-screen copy, without the panel's window.
  SetPanelWindow();
  // The screen that a chooser puts back still shows the old value, so the row is drawn again.
  DrawRow(row, kHighlighted);
}

// Closed by Esc.
const RowMenu kPanelMenu = {
    kRows,
    [](uint8_t row, bool highlighted) { DrawRow(row, highlighted ? kHighlighted : kNormal); },
    EnterOnRow,
    [](uint8_t key) { return key == kEscKey; },
};

}  // namespace

void NormalSettingsPanel() {
  SaveScreen(5);
  WindowState opening = nullptr;
  SaveWindowState(opening);
  DrawKeyLegend({12, 7, 28, 12}, kGreen, kWhite, kLegend);
  SetPanelWindow();
  // The returned key is dropped, as Esc is the only one that closes this menu.
  RunRowMenu(kPanelMenu);
  RestoreScreen(5);
  // RestoreScreen may have brought back the window that was in force when the panel opened, and
  // DrawRow counts its rows within the panel's window.
  SetPanelWindow();
  for (uint8_t row = 1; row <= kRows; ++row) DrawRow(row, kNormal);
  // Last, because the rows above still need the panel's window; this also frees the saved block.
  RestoreWindowState(opening);
}
