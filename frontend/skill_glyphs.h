#pragma once
// The character shapes that draw the fifth skill's name as a dripping "Nightmare".
void LoadSkillGlyphs();
