// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/endoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/main_loop.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"
#include "tests/support/wad_bytes.h"

namespace {

using frontend_testing::GameDirectoryTest;
using testing_support::LumpBytes;
using testing_support::VisiblePage;
using testing_support::WadBytes;

// 80 columns by 25 rows, with a character byte and an attribute byte for each cell.
constexpr unsigned kScreenBytes = 4000;
// The codes whose glyphs the front-end replaces on a 25-row screen. They must be back to the
// standard shapes while the lump shows, or its cells with these codes would look wrong.
constexpr uint8_t kSkillGlyphCodes[] = {0, 1, 2, 3, 4, 14, 15, 16, 17};

// Every character code and every attribute, blinking ones included, in a pattern of 4,000
// bytes, then bytes the game never shows.
std::string EndoomCells(unsigned size = kScreenBytes + 96) {
  std::string cells(size, '\0');
  // Even bytes are characters and odd bytes attributes: cell 0 holds character 0 with attribute 3,
  // cell 1 character 1 with attribute 10. As 7 is odd, any 256 cells in a row go through all 256
  // attributes. A byte depends only on its position, so a shorter result is the beginning of a
  // longer one.
  for (unsigned at = 0; at < size; ++at)
    cells[at] = static_cast<char>(at % 2 == 0 ? at / 2 % 256 : (at / 2 * 7 + 3) % 256);
  return cells;
}

// What the machine shows and sets while a key is awaited.
struct Shown {
  // The initial values are the opposite of what the tests expect, so a pause that never ran cannot
  // pass for a correct screen.
  std::vector<uint8_t> page;
  bool blinking = false;
  bool standardGlyphs = false;
  uint8_t border = 0xFF;
};

bool StandardGlyphsAtSkillCodes() {
  // A null answer means that no glyph has been loaded for the code and the standard one is in use.
  for (uint8_t code : kSkillGlyphCodes)
    if (bios::LoadedGlyph(code) != nullptr) return false;
  return true;
}

class EndoomTest : public GameDirectoryTest {
 protected:
  EndoomTest() {
    // AAA.WAD sorts first and takes the opening highlight, so a test has to show the selected file
    // and not merely the first.
    WriteWad("AAA.WAD", 0);
    dir.Write("SHOWN.WAD", WadBytes("PWAD", {{"MAP01", "x"}, {"ENDOOM", EndoomCells()}}));
  }
  void StartLoop(uint8_t rows = 25) {
    ASSERT_TRUE(Start(rows));
    StartMainLoop();
    HandleKey(208);  // the second entry, SHOWN.WAD
  }
  Shown PressE(unsigned rows = 25) {
    Shown shown;
    // The screen can be looked at only while HandleKey is waiting, so the look is queued first and
    // the key that ends the wait after it. Both must be in the script before HandleKey, which
    // returns only when the main screen is back.
    keys().Pause([&] {
      shown = {VisiblePage(rows), bios::Blinking(), StandardGlyphsAtSkillCodes(),
               bios::BorderRegister()};
    });
    keys().Type(" ");
    HandleKey('e');
    return shown;
  }
};

TEST_F(EndoomTest, TheLumpIsTheScreenUntilAKeyThenTheMainScreenComesBack) {
  StartLoop();
  const std::vector<uint8_t> before = VisiblePage();
  const uint8_t x = crt::WhereX(), y = crt::WhereY(), attribute = crt::TextAttr();
  const uint16_t windowMin = crt::WindMin(), windowMax = crt::WindMax();
  const Shown shown = PressE();
  const std::string cells = EndoomCells(kScreenBytes);
  EXPECT_EQ(shown.page, std::vector<uint8_t>(cells.begin(), cells.end()));
  EXPECT_TRUE(shown.blinking) << "attribute bit 7 blinks, as in the game";
  EXPECT_TRUE(shown.standardGlyphs);
  EXPECT_EQ(shown.border, 0);
  EXPECT_TRUE(keys().ScriptDone());
  EXPECT_EQ(VisiblePage(), before);
  EXPECT_FALSE(bios::Blinking());
  for (uint8_t code : kSkillGlyphCodes) EXPECT_NE(bios::LoadedGlyph(code), nullptr) << int{code};
  EXPECT_EQ(bios::BorderRegister(), 48 + 5);
  EXPECT_EQ(std::vector<int>({crt::WhereX(), crt::WhereY(), crt::TextAttr()}),
            std::vector<int>({x, y, attribute}));
  EXPECT_EQ(crt::WindMin(), windowMin);
  EXPECT_EQ(crt::WindMax(), windowMax);
}

// A taller screen loads no glyphs of its own; the game's 25 rows are its top and the rest blank.
TEST_F(EndoomTest, AtFiftyRowsItFillsTheTopTwentyFiveRows) {
  StartLoop(50);
  const std::vector<uint8_t> before = VisiblePage(50);
  const Shown shown = PressE(50);
  const std::string cells = EndoomCells(kScreenBytes);
  std::vector<uint8_t> expected(cells.begin(), cells.end());
  // The 2000 cells below the game's screen are expected as spaces in light grey on black, making
  // 8000 bytes in all.
  for (unsigned cell = 0; cell < 25 * 80; ++cell) expected.insert(expected.end(), {' ', 0x07});
  EXPECT_EQ(shown.page, expected);
  EXPECT_TRUE(shown.standardGlyphs);
  EXPECT_EQ(VisiblePage(50), before);
  EXPECT_TRUE(StandardGlyphsAtSkillCodes());
}

TEST_F(EndoomTest, AFileWithoutAWholeEndoomGetsABoxThatSaysSo) {
  const std::string screen = EndoomCells(kScreenBytes);
  // The one directory entry, the last 16 bytes, moved to start 100 bytes before the file's end.
  std::string outside = WadBytes("PWAD", {{"ENDOOM", screen}});
  // A directory entry begins with the lump's 4-byte position. The file has 12 + 4000 + 16 = 4028
  // bytes, so the position becomes 3928 and the lump would end 3900 bytes past the end of the
  // file.
  outside.replace(outside.size() - 16, 4,
                  testing_support::Le32Bytes(static_cast<uint32_t>(outside.size() - 100)));
  // Each file fails for a different reason. ENDOOMX must not pass as ENDOOM by its first six
  // letters, and 3999 bytes are not enough for a screen.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a text file", "not a WAD at all, though long enough to hold a header"},
      {"no lumps", WadBytes("PWAD", {})},
      {"other lumps only", WadBytes("PWAD", {{"MAP01", "x"}, {"ENDOOMX", screen}})},
      {"one byte short", WadBytes("PWAD", {{"ENDOOM", screen.substr(1)}})},
      {"a lump past the file's end", outside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("SHOWN.WAD", c.bytes);
    StartLoop();
    const std::vector<uint8_t> before = VisiblePage();
    std::vector<std::string> box;
    keys().Pause([&] {
      box = frontend_testing::ShownRows({11, 9, 69, 16});
      // The box is read from column 11 and the name starts 26 characters in, at column 37, so
      // column 39 lies inside SHOWN.WAD.
      EXPECT_EQ(testing_support::AttrAt(39, 9), 0xF5) << "the name in magenta on white";
    });
    keys().Type(" ");
    HandleKey('E');
    EXPECT_EQ(
        box, (std::vector<std::string>{"     Sorry!  No ENDOOM in SHOWN.WAD", "",
                                       "                      Press Any Key", "", "", "", "", ""}));
    EXPECT_EQ(VisiblePage(), before);
    EXPECT_FALSE(bios::Blinking());
  }
}

TEST_F(EndoomTest, AnIwadsEndoomShowsToo) {
  // A lump name in lower case is found too, and exactly 4000 bytes are enough.
  dir.Write("SHOWN.WAD", WadBytes("IWAD", {{"endoom", EndoomCells(kScreenBytes)}}));
  StartLoop();
  const std::string cells = EndoomCells(kScreenBytes);
  EXPECT_EQ(PressE().page, std::vector<uint8_t>(cells.begin(), cells.end()));
}

TEST_F(EndoomTest, AnEmptyCatalogueHasNothingToShow) {
  std::filesystem::remove(dir.path() / "AAA.WAD");
  std::filesystem::remove(dir.path() / "SHOWN.WAD");
  ASSERT_TRUE(Start());
  StartMainLoop();
  const std::vector<uint8_t> before = VisiblePage();
  // This key is there to be left over: had E waited for one, it would have been taken and the
  // script would be done.
  keys().Type(" ");
  HandleKey('E');
  EXPECT_FALSE(keys().ScriptDone()) << "no key was awaited";
  EXPECT_EQ(VisiblePage(), before);
}

}  // namespace
