// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/glyph_match.h"

#include <algorithm>
#include <bit>

#include "terminal_standard_shapes.h"

namespace platform::terminal {
namespace {

unsigned PixelDifference(const uint8_t* shape, const std::array<uint8_t, 16>& standard) {
  unsigned difference = 0;
  for (unsigned line = 0; line < kGlyphHeight; ++line)
    difference +=
        static_cast<unsigned>(std::popcount(static_cast<uint8_t>(shape[line] ^ standard[line])));
  return difference;
}

}  // namespace

uint8_t NearestStandardCharacter(const uint8_t* shape) {
  unsigned best = 0;
  unsigned bestDifference = PixelDifference(shape, kStandardShapes[0]);
  for (unsigned i = 1; i < kStandardShapes.size(); ++i) {
    const unsigned difference = PixelDifference(shape, kStandardShapes[i]);
    if (difference < bestDifference) {
      best = i;
      bestDifference = difference;
    }
  }
  return static_cast<uint8_t>(kFirstStandardShape + best);
}

// Each code stands for itself until a Refresh finds a loaded shape.
GlyphSubstitutes::GlyphSubstitutes() {
  for (unsigned code = 0; code < 256; ++code) shown_[code] = static_cast<uint8_t>(code);
}

void GlyphSubstitutes::Refresh(LoadedGlyphSource loadedGlyph) {
  for (unsigned code = 0; code < 256; ++code) {
    const uint8_t* shape = loadedGlyph(static_cast<uint8_t>(code));
    if (shape == nullptr) {
      // Clearing the flag keeps the old copy in shapes_ from counting as a match if a shape is
      // loaded for this code again.
      loaded_[code] = false;
      shown_[code] = static_cast<uint8_t>(code);
      continue;
    }
    // Compares contents, not pointers, so a shape rewritten in place is matched anew.
    if (loaded_[code] && std::equal(shapes_[code].begin(), shapes_[code].end(), shape)) continue;
    std::copy(shape, shape + kGlyphHeight, shapes_[code].begin());
    loaded_[code] = true;
    shown_[code] = NearestStandardCharacter(shape);
  }
}

}  // namespace platform::terminal
