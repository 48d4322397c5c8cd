#pragma once
// State that lives for the whole run of the front-end and that both its core and its settings
// screens read.
#include <cstdint>

#include "platform/base/text.h"

// The current directory at start, always ending in a backslash.
extern Text GameDirectory;

// Skill n at index n - 1. The fifth name is drawn by the codes of the loaded skill glyphs.
extern const Text SkillNames[5];
// The skill's name, or the empty text for a number outside 1 to 5.
Text SkillName(uint8_t skill);
