// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The key loop of the main screen and the command lines it hands off.
#include <cstdint>
#include <vector>

#include "platform/base/text.h"
#include "state/config_record.h"
#include "state/game_kind.h"

// The pieces of the run command for the normal settings, each handed off on its own: "DOOM",
// the options whose values are in range for the game or whose switches are off, and a carriage
// return.
std::vector<Text> RunGamePieces(const NormalSettings& normal, const GameKind& kind);

// The start of the loop: the five network summaries, entry 1 current, the first catalogue line
// highlighted.
void StartMainLoop();
// Acts on one key code as the loop reads it and keeps it raw in LastKey. Returns false when the
// key ended the loop: Esc, or an action that handed a command line off.
bool HandleKey(uint8_t code);
// Reads and handles one key; false once the loop has ended.
bool MainLoopStep();
// StartMainLoop, then keys until Esc or a hand-off.
void MainLoop();
