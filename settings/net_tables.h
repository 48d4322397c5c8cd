// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The constant tables of the network entries.
#include <cstdint>
#include <iterator>

#include "platform/base/text.h"

// Rate n at index n - 1, in hundreds of bit/s as NetEntry.BaudRate holds them.
inline constexpr uint16_t BaudRates[] = {96, 144, 192, 384, 576, 1152};
static_assert(std::size(BaudRates) == 6);

// Episode n at index n - 1.
inline constexpr Text EpisodeNames[] = {"Knee Deep In The Dead", "The Shores Of HeLL", "InFerNo"};
static_assert(std::size(EpisodeNames) == 3);

// The episode's name, or the empty text for a number outside 1 to 3.
Text EpisodeName(uint8_t episode);
