// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The little that vantor-setup reads of an IWAD: its kind and whether it holds DOOM II's maps.
#include <filesystem>

namespace host_setup {

// The file starts with "IWAD".
bool IsIwadFile(const std::filesystem::path& file);
// Its directory names a MAP01 lump: a DOOM II-style IWAD, whose maps have no episodes.
bool HasMap01(const std::filesystem::path& file);

}  // namespace host_setup
