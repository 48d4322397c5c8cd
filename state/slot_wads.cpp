// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/slot_wads.h"

#include <algorithm>

#include "platform/base/text_string.h"
#include "screen/file_exists.h"
#include "screen/text_ops.h"
#include "state/front_end_state.h"

namespace {

// Turns the filled PWAD slots into records of the maps each file holds and, on request, of the
// texts that title them. A slot whose file is missing still gets its record, with found false and
// no maps. Map names are stored upper-cased and Holds compares exactly, so it must be asked in
// upper case.
bool IsDigit(char c, char lowest) {
  return c >= lowest && c <= '9';
}

std::string TextLump(const Text& file, const WadDirectory& wad, std::string_view name) {
  const WadLump* lump = FindLump(wad, name);
  if (lump == nullptr) return {};
  // A lump that cannot be read ends up like one that is absent: as an empty text.
  return ReadLump(file, *lump, kTextLumpLimit).value_or(std::string());
}

void TakeDirectory(SlotWad& wad, bool withTexts) {
  const Text file = GameDirectory + wad.name;
  const WadDirectory directory = ReadWadDirectory(file);
  wad.read = directory.result;
  // After a failed read there are no lumps, so the loop needs no test of the result.
  for (const WadLump& lump : directory.lumps) {
    const std::string name = UpperAscii(lump.name);
    if (IsEpisodeMapName(name) || IsNumberedMapName(name)) wad.maps.push_back(name);
  }
  if (!withTexts || wad.read != WadRead::kRead) return;
  wad.umapinfo = TextLump(file, directory, "UMAPINFO");
  wad.mapinfo = TextLump(file, directory, "MAPINFO");
  wad.zmapinfo = TextLump(file, directory, "ZMAPINFO");
  wad.dehacked = TextLump(file, directory, "DEHACKED");
}

}  // namespace

bool IsEpisodeMapName(const std::string& name) {
  // The exact length turns away E1M10, and the lowest digit of 1 turns away E0M1.
  return name.size() == 4 && name[0] == 'E' && IsDigit(name[1], '1') && name[2] == 'M' &&
         IsDigit(name[3], '1');
}

bool IsNumberedMapName(const std::string& name) {
  return name.size() == 5 && name.starts_with("MAP") && IsDigit(name[3], '0') &&
         IsDigit(name[4], '0');
}

bool SlotWad::Holds(const std::string& map) const {
  return std::find(maps.begin(), maps.end(), map) != maps.end();
}

std::vector<SlotWad> ReadSlotWads(bool withTexts) {
  std::vector<SlotWad> wads;
  for (uint8_t n = 1; n <= kPwadSlots; ++n) {
    if (SlotTexts[n].empty()) continue;
    SlotWad wad;
    wad.slot = n;
    wad.name = SlotTexts[n];
    wad.found = FileExists(GameDirectory + wad.name);
    if (wad.found) TakeDirectory(wad, withTexts);
    wads.push_back(std::move(wad));
  }
  return wads;
}
