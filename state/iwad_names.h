// SPDX-License-Identifier: GPL-2.0-or-later
// The game's IWAD, by the one rule the front-end and the engine program share: the first of
// these names that the game directory holds.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 5> kIwadNames = {"DOOM.WAD", "DOOM2.WAD", "DOOM1.WAD",
                                                               "PLUTONIA.WAD", "TNT.WAD"};
