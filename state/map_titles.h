// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A map's title as a PWAD's own text lumps give it, shown as written. Each finder returns the
// empty string when its lump names no title for the map.
#include <string>
#include <string_view>

// UMAPINFO: the `levelname` of the map's `MAP MAP07 { ... }` block.
std::string UmapinfoTitle(std::string_view text, std::string_view map);
// MAPINFO or ZMAPINFO: the quoted name of a `map MAP07 "..."` definition (not a `lookup`).
std::string MapinfoTitle(std::string_view text, std::string_view map);
// DEHACKED: the key's value in a BEX [STRINGS] section ("HUSTR_7 = level 7: ...").
std::string BexTitle(std::string_view text, std::string_view key);
