// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/main_loop.h"

#include <iterator>

#include "frontend/catalogue.h"
#include "frontend/endoom.h"
#include "frontend/pwad_info.h"
#include "frontend/slots.h"
#include "platform/base/ascii_case.h"
#include "platform/console.h"
#include "screen/colours.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/text_ops.h"
#include "settings/net_entry_editor.h"
#include "settings/net_summary.h"
#include "settings/normal_settings_panel.h"
#include "settings/serial_batch.h"
#include "settings/start_check.h"
#include "state/front_end_state.h"
#include "state/hand_off.h"
#include "state/warp_target.h"

namespace {

// Each action says whether it ended the loop, as a hand-off does: the command interpreter is to
// read the handed-off line as soon as the front-end has ended.
constexpr bool kGoesOn = false;
constexpr bool kEnds = true;

bool RunGame() {
  // A refused start hands nothing off and leaves the loop running.
  if (!ConfirmStart(true)) return kGoesOn;
  // The pieces are handed off in order and form one command line, which the carriage return at
  // their end closes.
  for (const Text& piece : RunGamePieces(Config.Normal, Game)) HandOff(piece);
  return kEnds;
}

bool RunSetup() {
  HandOff(Text("SETUP") + Text::Char(kCarriageReturn));
  return kEnds;
}

// An action that never ends the loop.
template <auto action>
bool GoesOn() {
  // The action is a template argument, so each use is a plain function of its own that fits the
  // pointer in KeyAction.
  action();
  return kGoesOn;
}

struct KeyAction {
  uint8_t code;  // upper-cased
  bool (*action)();
};

// Searched from the top and the first match wins, so a code belongs here once, with letters in
// upper case. For 'T', && keeps StartSerialGame from running when ConfirmStart says no.
constexpr KeyAction kKeyTable[] = {
    {kSpaceKey, GoesOn<[] { SetSlot(false); }>},
    {'C', GoesOn<[] { SetSlot(true); }>},
    {kUpKey, GoesOn<[] { MoveSelection(true); }>},
    {kDownKey, GoesOn<[] { MoveSelection(false); }>},
    {kLeftKey, GoesOn<[] { MoveSlotCursor(false); }>},
    {kRightKey, GoesOn<[] { MoveSlotCursor(true); }>},
    {kPgUpKey, GoesOn<[] { MoveSelectionByPage(true); }>},
    {kPgDnKey, GoesOn<[] { MoveSelectionByPage(false); }>},
    {kHomeKey, GoesOn<[] { MoveSelectionToEnd(true); }>},
    {kEndKey, GoesOn<[] { MoveSelectionToEnd(false); }>},
    {'I', GoesOn<ShowPwadInfo>},
    {'E', GoesOn<ShowEndoom>},
    {'R', RunGame},
    {'S', RunSetup},
    {'T', [] { return ConfirmStart(false) && StartSerialGame(MarkedNetEntry()); }},
    {'1', [] { return NetEntryEditor(1); }},
    {'2', [] { return NetEntryEditor(2); }},
    {'3', [] { return NetEntryEditor(3); }},
    {'4', [] { return NetEntryEditor(4); }},
    {'5', [] { return NetEntryEditor(5); }},
    {kAltNKey, GoesOn<NormalSettingsPanel>},
};
static_assert(std::size(kKeyTable) == 21);

// Lets letters work in either case: 'r' finds the entry for 'R'.
uint8_t DispatchCode(uint8_t code) {
  return UpperAscii(code);
}

}  // namespace

// Each option brings its own leading blank, since nothing is put between the pieces. Skill 4 with
// no warp and only the music off gives "DOOM", " -SkiLL 4", " -NoMusiC" and the carriage return.
std::vector<Text> RunGamePieces(const NormalSettings& normal, const GameKind& kind) {
  std::vector<Text> pieces = {"DOOM"};
  // A skill outside 1 to 5 adds no option.
  if (normal.Skill >= 1 && normal.Skill <= 5)
    pieces.push_back(" -SkiLL " + NumberToText(normal.Skill));
  const Text warp = WarpPiece(kind, normal.WarpEpisode, normal.WarpLevel);
  if (!warp.empty()) pieces.push_back(warp);
  if (normal.SoundFx == 0) pieces.push_back(" -NoSfx ");
  if (normal.Sound == 0) pieces.push_back(" -NoSounD ");
  if (normal.Music == 0) pieces.push_back(" -NoMusiC");
  pieces.push_back(Text::Char(kCarriageReturn));
  return pieces;
}

void StartMainLoop() {
  for (uint8_t n = 5; n >= 1; --n) ShowMarkedSummary(n, kWhite);
  SelectedEntry = 1;
  crt::GotoXY(1, 1);
  DrawCatalogueEntry(1, true, false);
  // The cursor's row stands for the highlighted line: MoveSelection and the page jumps read it
  // back with WhereY, so it must rest on the selected entry between keys.
  crt::GotoXY(1, 1);
}

bool HandleKey(uint8_t code) {
  LastKey = code;
  // Esc is tested ahead of the table and ends the loop without a hand-off.
  if (code == kEscKey) return false;
  uint8_t dispatch = DispatchCode(code);
  for (const KeyAction& key : kKeyTable)
    if (key.code == dispatch) return key.action() == kGoesOn;
  // A key without an entry does nothing and the loop goes on.
  return true;
}

bool MainLoopStep() {
  return HandleKey(ReadKeyCode());
}

void MainLoop() {
  StartMainLoop();
  while (MainLoopStep()) {
  }
}
