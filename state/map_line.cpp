// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/map_line.h"

#include <string>

#include "platform/base/text_string.h"
#include "screen/text_ops.h"
#include "state/map_titles.h"
#include "state/warp_target.h"

namespace {

// The key of the map's name in DEHACKED's strings, by the game the IWAD is.
std::string BexKey(const GameKind& kind, uint8_t column, uint8_t row) {
  // Episode keys take the whole lump name, as in HUSTR_E1M7, while numbered maps take the number
  // without a leading zero, as in HUSTR_7.
  if (!kind.numberedMaps) return "HUSTR_" + ToString(MapLumpName(kind, column, row));
  const std::string number = ToString(NumberToText(static_cast<int32_t>(MapNumber(column, row))));
  // Under TNT.WAD map 7 is THUSTR_7, under PLUTONIA.WAD it is PHUSTR_7.
  if (kind.iwad == Text("TNT.WAD")) return "THUSTR_" + number;
  if (kind.iwad == Text("PLUTONIA.WAD")) return "PHUSTR_" + number;
  return "HUSTR_" + number;
}

// The first lump to give a non-empty title wins; the DEHACKED string is asked last.
std::string Title(const SlotWad& wad, const std::string& map, const std::string& bexKey) {
  std::string title = UmapinfoTitle(wad.umapinfo, map);
  if (title.empty()) title = MapinfoTitle(wad.mapinfo, map);
  if (title.empty()) title = MapinfoTitle(wad.zmapinfo, map);
  if (title.empty()) title = BexTitle(wad.dehacked, bexKey);
  return title;
}

}  // namespace

// The pointer leads into wads, so it holds only while that vector lives and stays unchanged.
const SlotWad* LastHolder(const std::vector<SlotWad>& wads, const Text& map) {
  const std::string name = ToString(map);
  for (auto wad = wads.rbegin(); wad != wads.rend(); ++wad) {
    if (wad->Holds(name)) return &*wad;
  }
  return nullptr;
}

Text MapLine(const std::vector<SlotWad>& wads, const GameKind& kind, uint8_t column, uint8_t row) {
  const Text map = MapLumpName(kind, column, row);
  const SlotWad* holder = LastHolder(wads, map);
  if (holder == nullptr) return Text();
  const std::string title = Title(*holder, ToString(map), BexKey(kind, column, row));
  Text line = map + " ";
  // A title can be longer than a Text holds, so it is cut to the capacity before it is converted.
  if (!title.empty()) line += ToText(std::string_view(title).substr(0, Text::kCapacity)) + " ";
  return line + "(" + holder->name + ")";
}
