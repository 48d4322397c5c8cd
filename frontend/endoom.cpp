// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/endoom.h"

#include <algorithm>
#include <optional>
#include <string>

#include "frontend/catalogue.h"
#include "frontend/skill_glyphs.h"
#include "platform/bios.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/message_box.h"
#include "screen/screen_stack.h"
#include "screen/screen_state.h"
#include "screen/video_services.h"
#include "screen/window_state.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/wad_directory.h"

namespace {

constexpr uint8_t kEndoomSlot = 2;
constexpr unsigned kEndoomRows = 25;
constexpr unsigned kRowBytes = 160;
constexpr uint32_t kEndoomBytes = kEndoomRows * kRowBytes;

// A lump shorter than a whole screen is not one: the game would show bytes from past its end.
std::optional<std::string> ReadEndoom(const Text& fileName) {
  const WadDirectory directory = ReadWadDirectory(fileName);
  if (directory.result != WadRead::kRead) return std::nullopt;
  const WadLump* lump = FindLump(directory, "ENDOOM");
  if (lump == nullptr || lump->size < kEndoomBytes) return std::nullopt;
  std::optional<std::string> cells = ReadLump(fileName, *lump, kEndoomBytes);
  if (!cells || cells->size() != kEndoomBytes) return std::nullopt;
  return cells;
}

// As the game leaves the screen: attribute bit 7 blinks, the codes the skill list reshapes look
// as the adapter draws them, and a taller screen's rows below the 25th stay blank.
void ShowScreen(const std::string& cells) {
  uint8_t* video = bios::VideoMemory();
  std::copy(cells.begin(), cells.end(), video);
  for (unsigned at = kEndoomBytes; at < ScreenRows * kRowBytes; at += 2) {
    video[at] = ' ';
    video[at + 1] = kLightGrey;
  }
  LoadStandardGlyphs();
  BlinkOn();
  SetBorder(kBlack);
  WaitForAnyKey();
  BlinkOff();
  LoadSkillGlyphsWhereUsed();
}

void ShowNoEndoom(const Text& name) {
  ShowMessageBox([&] {
    WriteColourText("     Sorry!  No ENDOOM in " + Code(kMagentaCode) + name + Code(kBlackCode) +
                    Code(kLineEndCode));
  });
}

}  // namespace

void ShowEndoom() {
  if (CatalogueCount == 0) return;
  const Text name = CatalogueAt(SelectedEntry).name;
  WindowState window = nullptr;
  SaveWindowState(window);
  SaveScreen(kEndoomSlot);
  if (std::optional<std::string> cells = ReadEndoom(GameDirectory + name))
    ShowScreen(*cells);
  else
    ShowNoEndoom(name);
  RestoreScreen(kEndoomSlot);
  RestoreWindowState(window);
  SetBorder(Config.Colours.ScreenBack);
}
