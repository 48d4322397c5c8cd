// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/glyph_match.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontend/skill_glyphs.h"
#include "platform/bios.h"
#include "terminal_standard_shapes.h"

namespace {

using platform::terminal::GlyphSubstitutes;
using platform::terminal::NearestStandardCharacter;

// The codes the front-end draws its dripping "Nightmare" over.
constexpr std::array<uint8_t, 9> kSkillGlyphCodes = {0, 1, 2, 3, 4, 14, 15, 16, 17};

TEST(GlyphMatch, SkillGlyphsReadAsTheWordTheyDraw) {
  LoadSkillGlyphs();  // the front-end's own shapes, into the machine's font
  std::string word;
  for (uint8_t code : kSkillGlyphCodes) {
    ASSERT_NE(bios::LoadedGlyph(code), nullptr) << "code " << int{code};
    word += static_cast<char>(NearestStandardCharacter(bios::LoadedGlyph(code)));
  }
  EXPECT_EQ(word, "NighTMare");
}

TEST(GlyphMatch, EveryStandardShapeIsItsOwnCharacter) {
  for (unsigned i = 0; i < platform::terminal::kStandardShapes.size(); ++i) {
    const uint8_t ch = NearestStandardCharacter(platform::terminal::kStandardShapes[i].data());
    // A few characters share their shape with none other; any duplicate resolves to the lowest.
    EXPECT_EQ(platform::terminal::kStandardShapes[ch - 32], platform::terminal::kStandardShapes[i])
        << "character " << static_cast<char>(32 + i);
  }
}

const uint8_t* NothingLoaded(uint8_t) {
  return nullptr;
}

TEST(GlyphSubstitutes, ShowsLoadedCodesAsTheirNearestCharacterAndOthersAsThemselves) {
  GlyphSubstitutes glyphs;
  LoadSkillGlyphs();
  glyphs.Refresh(bios::LoadedGlyph);
  EXPECT_EQ(glyphs.Shown(0), 'N');
  EXPECT_EQ(glyphs.Shown(17), 'e');
  EXPECT_EQ(glyphs.Shown(5), 5);
  EXPECT_EQ(glyphs.Shown('A'), 'A');
  glyphs.Refresh(NothingLoaded);
  EXPECT_EQ(glyphs.Shown(0), 0);
}

}  // namespace
