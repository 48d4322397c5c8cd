// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/start_check.h"

#include <algorithm>

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyph_text.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "state/front_end_state.h"
#include "state/slot_wads.h"
#include "state/warp_target.h"

namespace {

// Checks slots and, on request, the stored warp before a start, and leaves the decision to the
// player. StartProblems turns each faulty slot into one line of text and puts a warp line last;
// ConfirmStart shows the lines only if there are some. The screen is saved before the box is drawn
// and restored once a key has been chosen.
constexpr uint8_t kBoxLeft = 10, kBoxRight = 70, kBoxTop = 7;
// 70 - 10 - 2 = 58: the box has 59 columns between its edges and the text starts in the second.
constexpr uint8_t kLineWidth = kBoxRight - kBoxLeft - 2;

// A PWAD of maps for the other kind of game only would start the IWAD's maps, or none.
bool OnlyOtherKind(const SlotWad& wad) {
  // Needed because all_of and none_of are both true for an empty list, so a PWAD without maps
  // would count as the wrong kind.
  if (wad.maps.empty()) return false;
  const auto episodic = [](const std::string& map) { return IsEpisodeMapName(map); };
  const bool allEpisodic = std::all_of(wad.maps.begin(), wad.maps.end(), episodic);
  const bool noneEpisodic = std::none_of(wad.maps.begin(), wad.maps.end(), episodic);
  // A PWAD with both kinds of map passes in either game, as neither flag is then true.
  return Game.numberedMaps ? allEpisodic : noneEpisodic;
}

// The first fault found is the one told, so a slot gives at most one line; the maps are looked at
// only after the file was found and read as a WAD.
Text SlotProblem(const SlotWad& wad) {
  const Text prefix = "Slot " + NumberToText(wad.slot) + ": " + wad.name;
  if (!wad.found) return prefix + " is not in the game directory";
  if (wad.read == WadRead::kCannotOpen) return prefix + " cannot be read";
  if (wad.read == WadRead::kNotWad) return prefix + " is not a WAD";
  if (OnlyOtherKind(wad))
    return prefix + " holds " + KindName(!Game.numberedMaps) + " maps; this game is " +
           KindName(Game.numberedMaps);
  return Text();
}

// Only a configuration from another game's directory names a map this game lacks; a 0 has
// always meant no warp at all.
Text WarpProblem() {
  const NormalSettings& normal = Config.Normal;
  if (normal.WarpEpisode < 1 || normal.WarpLevel < 1) return Text();
  if (InShape(ShapeOf(Game), normal.WarpEpisode, normal.WarpLevel)) return Text();
  return "Warp: " + MapLumpName(Game, normal.WarpEpisode, normal.WarpLevel) +
         " is not in this game (" + KindName(Game.numberedMaps) + ")";
}

uint8_t AskAboutProblems(const std::vector<Text>& problems) {
  const uint8_t count = static_cast<uint8_t>(problems.size());
  // With 2 problems the bottom edge is at row 12: rows 1 and 2 inside hold the problems, row 3
  // stays blank and row 4 holds the key line.
  DrawSingleBox(kBoxLeft, kBoxTop, kBoxRight, static_cast<uint8_t>(kBoxTop + count + 3), kBlack,
                kWhite);
  for (uint8_t n = 1; n <= count; ++n) {
    crt::GotoXY(2, n);
    WriteGlyphs(problems[n - 1].Copy(0, kLineWidth));
  }
  WriteAt(2, static_cast<uint8_t>(count + 2), "Enter = start anyway   Esc = back");
  for (;;) {
    const uint8_t key = ReadKeyCode();
    if (key == kEnterKey || key == kEscKey) return key;
  }
}

}  // namespace

std::vector<Text> StartProblems(bool withWarp) {
  std::vector<Text> problems;
  for (const SlotWad& wad : ReadSlotWads(false)) {
    const Text problem = SlotProblem(wad);
    if (!problem.empty()) problems.push_back(problem);
  }
  if (const Text problem = withWarp ? WarpProblem() : Text(); !problem.empty())
    problems.push_back(problem);
  return problems;
}

bool ConfirmStart(bool withWarp) {
  const std::vector<Text> problems = StartProblems(withWarp);
  if (problems.empty()) return true;
  SaveScreen(2);
  const uint8_t key = AskAboutProblems(problems);
  // Runs for Enter and Esc alike, with the slot number SaveScreen was given.
  RestoreScreen(2);
  return key == kEnterKey;
}
