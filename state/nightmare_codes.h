// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The fifth skill's name is written in character codes whose shapes the front-end replaces by
// a dripping "Nightmare"; the name and the loaded shapes must use the same codes.
#include <cstdint>

struct GlyphRange {
  uint8_t first;
  uint8_t last;
  constexpr unsigned Count() const { return last - first + 1u; }
};

// N i g h T, then m a r e.
inline constexpr GlyphRange kNightmareLow{0, 4};
inline constexpr GlyphRange kNightmareHigh{14, 17};
