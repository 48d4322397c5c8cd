// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/pick_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "state/game_state.h"
#include "tests/settings/settings_fixture.h"

namespace settings_testing {
namespace {

using bios::ExtendedKey;

// Exercises PickList with the five skill names: how it draws, which keys it obeys and what it
// returns. The list has a cursor, moved by Up and Down, and a separate mark, set by Space; Enter
// returns the marked value and Esc the stored one. Keys and screen captures are queued first, then
// PickSkill runs the list until Enter or Esc ends it. The two layouts differ in whether the legend
// lies clear of the list or overlaps it.
constexpr PickListLayout kLegendFirst = {2, {32, 13, 49, 18}, {30, 6, 51, 12}, true};
// The legend shares columns 49 to 51 and rows 9 to 12 with the list, so the order of drawing
// shows. With false the legend is drawn last and covers that corner.
constexpr PickListLayout kLegendOnTop = {3, {49, 9, 65, 14}, {30, 6, 51, 12}, false};
const testing_support::AttributeLegend kColours = {
    {'.', 0x13}, {'f', 0x50}, {'l', 0x5D}, {'c', 0x5B}, {'y', 0x5E}, {'g', 0x20}, {'t', 0x2F}};

class PickListTest : public SettingsTest {
 protected:
  // The values paired with the names are the line numbers 1 to 5, so the result can be read
  // directly as a line.
  uint16_t PickSkill(const PickListLayout& layout, uint16_t stored) {
    return PickList(layout, SkillNames, std::span(kLineNumbers).first(5), stored);
  }
  // Both vectors are filled while the list is open, at this point of the script, and each call
  // overwrites what they held.
  void Look(std::vector<std::string>& text, std::vector<std::string>& colours, const Area& area) {
    keys().Pause([&text, &colours, area] {
      text = TextRows(area);
      colours = AttributeRows(area, kColours);
    });
  }
};

TEST_F(PickListTest, OpensWithTheStoredLineMarkedAndUnderTheCursor) {
  std::vector<std::string> text, colours, legend, legendColours;
  Look(text, colours, {30, 6, 51, 12});
  Look(legend, legendColours, {32, 13, 49, 18});
  keys().Key(27);
  PickSkill(kLegendFirst, 3);
  EXPECT_EQ(text, (std::vector<std::string>{
                      "┌────────────────────┐",
                      "│   Baby-PLay⋅⋅⋅⋅⋅⋅⋅⋅│",
                      "│   Not Too Rough⋅⋅⋅⋅│",
                      "│ √ Hurt Me PlenTy⋅⋅⋅│",
                      "│   ULtraVioLence⋅⋅⋅⋅│",
                      "│   ⋅☺☻♥♦♫☼►◄⋅⋅⋅⋅⋅⋅⋅⋅│",
                      "└────────────────────┘",
                  }));
  // The cursor line is the one with 'y' and 'c': three yellow cells around the mark, then the name
  // in light cyan. Each line is coloured only as far as its name goes, and the padding keeps the
  // frame's attribute.
  EXPECT_EQ(colours, (std::vector<std::string>{
                         "ffffffffffffffffffffff",
                         "fllllllllllllfffffffff",
                         "fllllllllllllllllfffff",
                         "fyyyccccccccccccccffff",
                         "fllllllllllllllllfffff",
                         "fllllllllllllfffffffff",
                         "ffffffffffffffffffffff",
                     }));
  EXPECT_EQ(legend, (std::vector<std::string>{
                        "┌────────────────┐",
                        "│ Space= Change⋅⋅│",
                        "│ Cr   = Save⋅⋅⋅⋅│",
                        "│ Esc  = Abort⋅⋅⋅│",
                        "│ ↓↑   = Up/Dn⋅⋅⋅│",
                        "└────────────────┘",
                    }));
}

TEST_F(PickListTest, ALegendDrawnLastLiesOnTopAndTheLinesStayInTheList) {
  std::vector<std::string> text, colours;
  Look(text, colours, {30, 6, 65, 14});
  keys().Key(27);
  PickSkill(kLegendOnTop, 1);
  EXPECT_EQ(text[1], "│ √ Baby-PLay⋅⋅⋅⋅⋅⋅⋅⋅│..............");
  // Row 9 is the legend's top edge. Its corner is in column 49, the 20th character here, where the
  // list's padding would otherwise go on.
  EXPECT_EQ(text[3], "│   Hurt Me PlenTy⋅┌───────────────┐");
  EXPECT_EQ(text[4], "│   ULtraVioLence⋅⋅│ Space= Change⋅│");
  EXPECT_EQ(text[8], "...................└───────────────┘");
}

TEST_F(PickListTest, SpaceRedrawsTheMarkOnTheCursorLine) {
  std::vector<std::string> text, colours;
  keys().Extended(ExtendedKey::kDown).Type(" ");
  Look(text, colours, {30, 7, 51, 9});
  keys().Key(27);
  PickSkill(kLegendFirst, 3);
  EXPECT_EQ(text, (std::vector<std::string>{"│   Baby-PLay⋅⋅⋅⋅⋅⋅⋅⋅│", "│   Not Too Rough⋅⋅⋅⋅│",
                                            "│   Hurt Me PlenTy⋅⋅⋅│"}));
  std::vector<std::string> marked;
  keys().Extended(ExtendedKey::kDown).Type(" ");
  Look(marked, colours, {30, 10, 51, 11});
  keys().Key(27);
  PickSkill(kLegendFirst, 3);
  EXPECT_EQ(marked[0], "│ √ ULtraVioLence⋅⋅⋅⋅│");
  EXPECT_EQ(marked[1], "│   ⋅☺☻♥♦♫☼►◄⋅⋅⋅⋅⋅⋅⋅⋅│");
  // The spaces after the marked line keep its light cyan, as the codes leave it.
  EXPECT_EQ(colours[0], "fyyycccccccccccccfffff");
  EXPECT_EQ(colours[1], "fccclllllllllfffffffff");
}

struct ChoiceCase {
  const char* name;
  uint16_t stored;
  const char* keys;  // d for Down, u for Up, others typed
  uint16_t result;
};

TEST_F(PickListTest, EnterStoresOnlyTheMarkOfSpace) {
  const ChoiceCase cases[] = {
      {"Enter without Space keeps the old value", 2, "dd\r", 2},
      {"Esc after Space keeps the old value", 2, "dd \x1b", 2},
      {"Space then Enter stores the cursor line", 2, "dd \r", 4},
      {"Up from line 1 reaches the last line", 1, "u \r", 5},
      {"Down from the last line reaches line 1", 5, "d \r", 1},
      {"the last Space counts", 1, " d d \r", 3},
      {"a stored value on no line is kept by Enter", 9, "\r", 9},
      {"a stored value on no line starts on line 1", 9, "d \r", 2},
      {"other keys are ignored", 1, "xq9\tdd \r", 3},
  };
  for (const ChoiceCase& c : cases) {
    // The letters d and u stand for arrow keys and so cannot be typed themselves in a case.
    for (const char* k = c.keys; *k != '\0'; ++k) {
      if (*k == 'd')
        keys().Extended(ExtendedKey::kDown);
      else if (*k == 'u')
        keys().Extended(ExtendedKey::kUp);
      else
        keys().Key(static_cast<uint8_t>(*k));
    }
    EXPECT_EQ(PickSkill(kLegendFirst, c.stored), c.result) << c.name;
    // A key left unread would be taken by the next case, as the cases share one keyboard.
    EXPECT_TRUE(keys().ScriptDone()) << c.name;
  }
}

TEST_F(PickListTest, ClosingRestoresTheScreenWindowAndColours) {
  crt::Window(4, 3, 20, 9);
  crt::GotoXY(2, 5);
  const std::vector<uint8_t> before = VisiblePage();
  // Marking the same line twice is harmless, and Enter then returns through the saving path.
  keys().Type("  \r");
  PickSkill(kLegendOnTop, 2);
  // The whole page must match, with no area exempt: PickList redraws nothing of its caller's after
  // closing.
  EXPECT_EQ(VisiblePage(), before);
  EXPECT_EQ(crt::WindMin(), 0x0203);
  EXPECT_EQ(crt::WhereX(), 2);
  EXPECT_EQ(crt::WhereY(), 5);
  EXPECT_EQ(crt::TextAttr(), 0x1E);
}

TEST_F(PickListTest, AStoredValueOnNoLineShowsNoMark) {
  std::vector<std::string> text, colours;
  Look(text, colours, {31, 7, 50, 11});
  keys().Key(27);
  PickSkill(kLegendFirst, 0);
  for (const std::string& row : text) EXPECT_EQ(row.find("√"), std::string::npos) << row;
  // The name has the cursor's light cyan, but the three cells before it keep the plain line colour
  // instead of the yellow that goes with a mark.
  EXPECT_EQ(colours[0], "lllcccccccccffffffff");
}

}  // namespace
}  // namespace settings_testing
