// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What kind of game the game directory holds, told by its IWAD's lump directory: one of
// numbered maps (MAP01 ..) or of one to four episodes of nine levels.
#include <cstdint>

#include "platform/base/text.h"

struct GameKind {
  bool numberedMaps = false;  // MAP01 .. MAP32
  uint8_t episodes = 3;       // 1 .. 4, for a game without numbered maps
  Text iwad;                  // the IWAD's DOS name; empty when the directory holds none
};

// The kind by the directory as a DOS file name prefix (ending in a backslash). Without an IWAD,
// or with one whose directory cannot be read, the game is the three-episode one.
GameKind IdentifyGame(const Text& directory);

// "DOOM II" for numbered maps, "DOOM" otherwise, as the screens name a game's kind.
Text KindName(bool numberedMaps);
