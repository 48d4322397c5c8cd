// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The look at the slots (and, for a game of one player, the warp) before a start that would
// fail or show the wrong maps: each problem in one line of a box, and the choice to start anyway.
#include <vector>

#include "platform/base/text.h"

// One line for each problem: a slot whose file is missing, unreadable, no WAD, or holds maps of
// the other kind only; with withWarp, a stored warp naming a map the game lacks.
std::vector<Text> StartProblems(bool withWarp);

// True when the start goes ahead: at once when there is no problem, else after Enter on the box
// of problems; Esc on the box gives false with the screen as it was.
bool ConfirmStart(bool withWarp);
