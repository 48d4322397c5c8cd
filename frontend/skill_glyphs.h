// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The character shapes that draw the fifth skill's name as a dripping "Nightmare".
void LoadSkillGlyphs();
// LoadSkillGlyphs where the skill list uses them: below 43 rows, whose taller cells they fit.
void LoadSkillGlyphsWhereUsed();
