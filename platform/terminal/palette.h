#pragma once
// The sixteen text colours on a terminal: the standard VGA palette for terminals that take
// 24-bit colour, else the sixteen ANSI colours.
#include <array>
#include <cstdint>

namespace platform::terminal {

enum class ColourMode { kAnsi16, kTrueColour };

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

}  // namespace platform::terminal
