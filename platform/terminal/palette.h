// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The sixteen text colours on a terminal: the standard VGA palette in 24-bit colour, or through
// the nearest entries of the 256-colour table, else the sixteen ANSI colours, whose shades are
// the terminal's own theme.
#include <array>
#include <cstdint>

namespace platform::terminal {

enum class ColourMode { kAnsi16, kPalette256, kTrueColour };

struct Rgb {
  uint8_t red, green, blue;
};

// In the PC's order: black, blue, green, cyan, red, magenta, brown, light grey, then bright.
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};
static_assert(kVgaPalette.size() == 16);

// ANSI numbers its colours red = 1, blue = 4; the PC the other way round.
constexpr unsigned AnsiColourIndex(uint8_t colour) {
  return (colour & 0x0Au) | (colour & 1u) << 2 | (colour & 4u) >> 2;
}

// The fixed part of the 256-colour table: entries 16-231 a 6x6x6 cube of these levels, entries
// 232-255 a grey ramp 8, 18, ... 238. Entries 0-15 follow the terminal's theme and are not used.
inline constexpr std::array<uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
static_assert(kCubeLevels.size() == 6);

constexpr Rgb Palette256Colour(unsigned index) {
  if (index >= 232) {
    const auto grey = static_cast<uint8_t>(8 + 10 * (index - 232));
    return {grey, grey, grey};
  }
  const unsigned cube = index - 16;
  return {kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]};
}

constexpr unsigned DistanceSquared(Rgb a, Rgb b) {
  const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
  return static_cast<unsigned>(red * red + green * green + blue * blue);
}

// The entry of the cube or the grey ramp nearest to each VGA colour.
inline constexpr std::array<uint8_t, 16> kVgaPalette256 = [] {
  std::array<uint8_t, 16> nearest{};
  for (unsigned colour = 0; colour < 16; ++colour) {
    unsigned best = 16;
    for (unsigned index = 17; index < 256; ++index)
      if (DistanceSquared(Palette256Colour(index), kVgaPalette[colour]) <
          DistanceSquared(Palette256Colour(best), kVgaPalette[colour]))
        best = index;
    nearest[colour] = static_cast<uint8_t>(best);
  }
  return nearest;
}();
static_assert(kVgaPalette256.size() == 16);

}  // namespace platform::terminal
