// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/colour_parameters.h"

namespace platform::terminal {

// Writes one colour as a full RGB triple, a 256-colour palette index or a basic colour code, each
// ending in ';' so that calls can be chained.
void AppendColourParameters(std::string& out, ColourMode mode, uint8_t colour, bool background) {
  if (mode == ColourMode::kTrueColour) {
    const Rgb& rgb = kVgaPalette[colour];
    out += background ? "48;2;" : "38;2;";
    for (unsigned part : {rgb.red, rgb.green, rgb.blue}) out += std::to_string(part) + ';';
    return;
  }
  if (mode == ColourMode::kPalette256) {
    out += background ? "48;5;" : "38;5;";
    out += std::to_string(kVgaPalette256[colour]) + ';';
    return;
  }
  // Bright background 12 gives 40 + 60 = 100, plus AnsiColourIndex(4).
  const unsigned base = (background ? 40u : 30u) + (colour >= 8 ? 60u : 0u);
  out += std::to_string(base + AnsiColourIndex(colour & 7)) + ';';
}

}  // namespace platform::terminal
