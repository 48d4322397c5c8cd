// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/game_kind.h"

#include "screen/file_exists.h"
#include "screen/text_ops.h"
#include "state/iwad_names.h"
#include "state/wad_directory.h"

namespace {

constexpr uint8_t kMostEpisodes = 4;

Text EpisodeStart(uint8_t episode) {
  return Text("E") + NumberToText(episode) + "M1";
}

void TakeKind(const WadDirectory& wad, GameKind& kind) {
  if (wad.result != WadRead::kRead) return;
  if (FindLump(wad, "MAP01") != nullptr) {
    kind.numberedMaps = true;
    return;
  }
  uint8_t episodes = 0;
  for (uint8_t e = 1; e <= kMostEpisodes; ++e) {
    const Text start = EpisodeStart(e);
    const std::string_view name(reinterpret_cast<const char*>(start.data()), start.size());
    if (FindLump(wad, name) != nullptr) episodes = e;
  }
  if (episodes != 0) kind.episodes = episodes;
}

}  // namespace

GameKind IdentifyGame(const Text& directory) {
  GameKind kind;
  for (std::string_view name : kIwadNames) {
    const Text dosName(reinterpret_cast<const uint8_t*>(name.data()),
                       static_cast<unsigned>(name.size()));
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
