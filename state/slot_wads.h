// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the files named in the nine PWAD slots hold, read from their lump directories only (and,
// when asked, the few small text lumps that name maps): which maps each one replaces, and the
// texts their titles come from.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "state/wad_directory.h"

// A map lump's name: "ExMy" (digits 1 to 9) or "MAPxx" (two digits).
bool IsEpisodeMapName(const std::string& name);
bool IsNumberedMapName(const std::string& name);

struct SlotWad {
  uint8_t slot = 0;  // 1 .. 9
  Text name;         // the slot's text, the file's DOS name in the game directory
  bool found = false;
  WadRead read = WadRead::kCannotOpen;
  std::vector<std::string> maps;  // map lumps, upper-cased, in directory order
  // The text lumps, each cut to kTextLumpLimit bytes; empty when the file has none.
  std::string umapinfo, mapinfo, zmapinfo, dehacked;

  bool Holds(const std::string& map) const;
};

inline constexpr uint32_t kTextLumpLimit = 64 * 1024;

// The non-empty slots in order, their files looked for in the game directory.
std::vector<SlotWad> ReadSlotWads(bool withTexts);
