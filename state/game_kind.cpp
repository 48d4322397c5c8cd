// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/game_kind.h"

#include "platform/base/text_string.h"
#include "screen/file_exists.h"
#include "screen/text_ops.h"
#include "state/iwad_names.h"
#include "state/wad_directory.h"
#include "state/warp_target.h"

namespace {

// Tries the IWAD names in their listed order and lets the first file present decide the kind by
// its lump names. MAP01 settles it; otherwise the episodes are counted, and an IWAD that shows
// neither leaves the defaults of GameKind standing.
constexpr uint8_t kMostEpisodes = 4;

void TakeKind(const WadDirectory& wad, GameKind& kind) {
  if (wad.result != WadRead::kRead) return;
  if (FindLump(wad, "MAP01") != nullptr) {
    kind.numberedMaps = true;
    return;
  }
  uint8_t episodes = 0;
  for (uint8_t e = 1; e <= kMostEpisodes; ++e) {
    // The highest episode whose first level exists wins, so E1M1 and E3M1 without E2M1 still give
    // 3.
    if (FindLump(wad, ToString(MapLumpName(GameKind{}, e, 1))) != nullptr) episodes = e;
  }
  if (episodes != 0) kind.episodes = episodes;
}

}  // namespace

GameKind IdentifyGame(const Text& directory) {
  GameKind kind;
  for (std::string_view name : kIwadNames) {
    const Text dosName = ToText(name);
    if (!FileExists(directory + dosName)) continue;
    kind.iwad = dosName;
    TakeKind(ReadWadDirectory(directory + dosName), kind);
    break;
  }
  return kind;
}

Text KindName(bool numberedMaps) {
  return numberedMaps ? "DOOM II" : "DOOM";
}
