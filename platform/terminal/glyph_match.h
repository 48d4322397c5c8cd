// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A terminal cannot load fonts, so a glyph a program loads into the character generator is shown
// as the printable ASCII character whose standard shape is nearest to it.
#include <array>
#include <cstdint>

namespace platform::terminal {

constexpr unsigned kGlyphHeight = 16;

// The character 32..126 whose standard 8x16 shape differs from `shape` in the fewest pixels;
// of equally near ones, the lowest.
uint8_t NearestStandardCharacter(const uint8_t* shape);

// What each code is shown as, kept across frames so a loaded shape is matched once.
class GlyphSubstitutes {
 public:
  using LoadedGlyphSource = const uint8_t* (*)(uint8_t code);

  GlyphSubstitutes();
  // Takes the loaded shapes as they stand now (nullptr for a code with its standard shape).
  void Refresh(LoadedGlyphSource loadedGlyph);
  uint8_t Shown(uint8_t code) const { return shown_[code]; }

 private:
  std::array<uint8_t, 256> shown_{};
  std::array<bool, 256> loaded_{};
  std::array<std::array<uint8_t, kGlyphHeight>, 256> shapes_{};
};

}  // namespace platform::terminal
