#include "state/game_state.h"

namespace {
// The codes that the loaded skill glyphs draw as the dripping word.
constexpr uint8_t kNightmareCodes[] = {0, 1, 2, 3, 4, 14, 15, 16, 17};
static_assert(sizeof(kNightmareCodes) == 9);
}  // namespace

constexpr Text SkillNames[5] = {
    "Baby-PLay",
    "Not Too Rough",
    "Hurt Me PlenTy",
    "ULtraVioLence",
    Text(kNightmareCodes, sizeof(kNightmareCodes)),
};
static_assert(sizeof(SkillNames) / sizeof(SkillNames[0]) == 5);

Text SkillName(uint8_t skill) {
  if (skill < 1 || skill > 5) return Text();
  return SkillNames[skill - 1];
}
