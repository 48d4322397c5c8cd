// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/game_state.h"

#include <gtest/gtest.h>

#include "platform/base/text_string.h"

namespace {

// Checks the skill name for the values 1 to 5, and that 0, 6 and 255, outside that range, give an
// empty text.
TEST(SkillName, NamesTheFiveSkillsAndNothingElse) {
  struct Case {
    uint8_t skill;
    Text name;
  };
  // Passed with its size, because the first byte is 0 and a C string would end there.
  const uint8_t nightmare[] = {0, 1, 2, 3, 4, 14, 15, 16, 17};
  const Case cases[] = {
      {0, ""},
      {1, "Baby-PLay"},
      {2, "Not Too Rough"},
      {3, "Hurt Me PlenTy"},
      {4, "ULtraVioLence"},
      {5, Text(nightmare, sizeof nightmare)},
      {6, ""},
      {255, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SkillName(c.skill), c.name) << "skill " << int{c.skill};
}

}  // namespace
