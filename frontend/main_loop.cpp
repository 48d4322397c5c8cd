#include "frontend/main_loop.h"

#include <iterator>

#include "frontend/catalogue.h"
#include "frontend/endoom.h"
#include "frontend/pwad_info.h"
#include "frontend/slots.h"
#include "platform/console.h"
#include "screen/colours.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/text_ops.h"
#include "settings/net_summary.h"
#include "settings/net_entry_editor.h"
#include "settings/normal_settings_panel.h"
#include "settings/serial_batch.h"
#include "settings/start_check.h"
#include "state/front_end_state.h"
#include "state/hand_off.h"
#include "state/warp_target.h"

namespace {

void RunGame() {
  if (!ConfirmStart(true)) return;
  for (const Text& piece : RunGamePieces(Config.Normal, Game)) HandOff(piece);
}

void RunSetup() {
  HandOff(Text("SETUP") + Text::Char(kCarriageReturn));
}

struct KeyAction {
  uint8_t code;  // upper-cased
  void (*action)();
};

constexpr KeyAction kKeyTable[] = {
    {kSpaceKey, [] { SetSlot(false); }},
    {'C', [] { SetSlot(true); }},
    {kUpKey, [] { MoveSelection(true); }},
    {kDownKey, [] { MoveSelection(false); }},
    {kLeftKey, [] { MoveSlotCursor(false); }},
    {kRightKey, [] { MoveSlotCursor(true); }},
    {kPgUpKey, [] { MoveSelectionByPage(true); }},
    {kPgDnKey, [] { MoveSelectionByPage(false); }},
    {kHomeKey, [] { MoveSelectionToEnd(true); }},
    {kEndKey, [] { MoveSelectionToEnd(false); }},
    {'I', ShowPwadInfo},
    {'E', ShowEndoom},
    {'R', RunGame},
    {'S', RunSetup},
    {'T',
     [] {
       if (ConfirmStart(false)) StartSerialGame();
     }},
    {'1', [] { NetEntryEditor(1); }},
    {'2', [] { NetEntryEditor(2); }},
    {'3', [] { NetEntryEditor(3); }},
    {'4', [] { NetEntryEditor(4); }},
    {'5', [] { NetEntryEditor(5); }},
    {kAltNKey, NormalSettingsPanel},
};
static_assert(std::size(kKeyTable) == 21);

uint8_t DispatchCode(uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<uint8_t>(code - 'a' + 'A') : code;
}

}  // namespace

std::vector<Text> RunGamePieces(const NormalSettings& normal, const GameKind& kind) {
  std::vector<Text> pieces = {"DOOM"};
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
  for (uint8_t n = 5; n >= 1; --n) NetEntrySummary(n, kWhite);
  SelectedEntry = 1;
  CurrentNetEntry = 1;
  crt::GotoXY(1, 1);
  DrawCatalogueEntry(1, true, false);
  crt::GotoXY(1, 1);
}

void HandleKey(uint8_t code) {
  LastKey = code;
  uint8_t dispatch = DispatchCode(code);
  for (const KeyAction& key : kKeyTable)
    if (key.code == dispatch) return key.action();
}

bool MainLoopStep() {
  HandleKey(ReadKeyCode());
  return LastKey != kEscKey;
}

void MainLoop() {
  StartMainLoop();
  while (MainLoopStep()) {
  }
}
