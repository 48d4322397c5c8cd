// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The skill names, which the core's screens and the settings' lists both show.
#include <cstdint>

#include "platform/base/text.h"

// Skill n at index n - 1. The fifth name is drawn by the codes of the loaded skill glyphs.
extern const Text SkillNames[5];
// The skill's name, or the empty text for a number outside 1 to 5.
Text SkillName(uint8_t skill);
