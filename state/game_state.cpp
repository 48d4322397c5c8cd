// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/game_state.h"

#include "state/nightmare_codes.h"

namespace {

// Builds the five skill names as constants, the fifth from codes 0 to 4 and 14 to 17, and looks
// one up by its number.
constexpr Text Codes(GlyphRange range) {
  Text codes;
  // A counter of eight bits would wrap and never end for a range whose last code is 255.
  for (unsigned code = range.first; code <= range.last; ++code)
    codes.Append(static_cast<uint8_t>(code));
  return codes;
}

}  // namespace

constexpr Text SkillNames[5] = {
    "Baby-PLay",
    "Not Too Rough",
    "Hurt Me PlenTy",
    "ULtraVioLence",
    Codes(kNightmareLow) + Codes(kNightmareHigh),
};
static_assert(sizeof(SkillNames) / sizeof(SkillNames[0]) == 5);

Text SkillName(uint8_t skill) {
  if (skill < 1 || skill > 5) return Text();
  return SkillNames[skill - 1];
}
