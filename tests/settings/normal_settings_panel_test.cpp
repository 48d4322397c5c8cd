// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/normal_settings_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/heap.h"
#include "platform/scan_codes.h"
#include "screen/screen_stack.h"
#include "state/front_end_state.h"
#include "tests/settings/settings_fixture.h"

namespace settings_testing {
namespace {

using bios::ExtendedKey;

// Drives the normal settings panel with scripted keys and compares the screen and Config
// afterwards. Each test queues its keys, with pauses that capture the screen at chosen moments,
// and RunPanel then adds the closing Esc and runs the panel over the script. Nothing happens until
// that call, so captured rows are empty before it. The five setting rows may keep their new
// contents after closing; the rest of the screen has to come back.
const Area kRows = {2, 18, 24, 22};
const Area kLegend = {12, 7, 28, 12};
const testing_support::AttributeLegend kColours = {
    {'.', 0x13}, {'h', 0x4E}, {'n', 0x8F}, {'f', 0x20}, {'t', 0x2F}};

class NormalSettingsPanelTest : public SettingsTest {
 protected:
  void Up(int times = 1) {
    for (int i = 0; i < times; ++i) keys().Extended(ExtendedKey::kUp);
  }
  void Down(int times = 1) {
    for (int i = 0; i < times; ++i) keys().Extended(ExtendedKey::kDown);
  }
  void Enter() { keys().Type("\r"); }
  void Esc() { keys().Key(27); }
  // The callback runs later, when the panel reaches this point of the script. It therefore copies
  // the area, which may be a temporary, but refers to the caller's vector, which must outlive
  // RunPanel.
  void Look(std::vector<std::string>& rows, const Area& area) {
    keys().Pause([&rows, area] { rows = TextRows(area); });
  }
  void LookColours(std::vector<std::string>& rows, const Area& area) {
    keys().Pause([&rows, area] { rows = AttributeRows(area, kColours); });
  }
  // Runs the panel over the script and checks that it read all of it.
  void RunPanel() {
    // Without a final Esc the panel would still be waiting for a key when the script ran out.
    Esc();
    NormalSettingsPanel();
    EXPECT_TRUE(keys().ScriptDone());
  }
};

TEST_F(NormalSettingsPanelTest, OpensWithItsLegendAndTheWarpRowHighlighted) {
  std::vector<std::string> legend, legendColours, rows, rowColours;
  Look(legend, kLegend);
  LookColours(legendColours, kLegend);
  // The area is one column wider than the row on each side and one row deeper. It shows that
  // opening draws the WARP row alone and leaves the SKILL row as backdrop until the cursor or the
  // closing redraw gets there.
  Look(rows, {1, 18, 25, 19});
  LookColours(rowColours, {1, 18, 25, 19});
  RunPanel();
  EXPECT_EQ(legend, (std::vector<std::string>{
                        "┌───────────────┐",
                        "│ Space= Change⋅│",
                        "│ Cr   = Edit⋅⋅⋅│",
                        "│ Esc  = Done⋅⋅⋅│",
                        "│ ↓↑   = Up/Dn⋅⋅│",
                        "└───────────────┘",
                    }));
  EXPECT_EQ(legendColours, (std::vector<std::string>{
                               "fffffffffffffffff",
                               "fttttttttttttttff",
                               "fttttttttttttffff",
                               "fttttttttttttffff",
                               "ftttttttttttttfff",
                               "fffffffffffffffff",
                           }));
  EXPECT_EQ(rows,
            (std::vector<std::string>{". WARP    : EP;1 LVL;1  .", "........................."}));
  EXPECT_EQ(rowColours,
            (std::vector<std::string>{".hhhhhhhhhhhhhhhhhhhhhhh.", "........................."}));
}

TEST_F(NormalSettingsPanelTest, EscRestoresTheScreenWithTheRowsInTheirNormalColours) {
  crt::Window(3, 4, 60, 14);
  crt::GotoXY(7, 2);
  crt::SetTextAttr(0x3C);
  const std::vector<uint8_t> before = VisiblePage();
  // Two steps down from WARP reach SoundFx, the third row.
  Down(2);
  Enter();  // SoundFx: Yes becomes No
  RunPanel();
  EXPECT_EQ(ChangedOutside(before, {kRows}), std::vector<std::string>{});
  EXPECT_EQ(TextRows(kRows), (std::vector<std::string>{
                                 " WARP    : EP;1 LVL;1  ",
                                 " SKILL   : Baby-PLay   ",
                                 " SoundFx : No          ",
                                 " MusiC   : Yes         ",
                                 " Sound   : Yes         ",
                             }));
  // Rows 4 and 5 were never visited, yet they are in the normal colour too, so closing draws all
  // five rows and not just those the cursor touched.
  EXPECT_EQ(AttributeRows(kRows, kColours), std::vector<std::string>(5, std::string(23, 'n')));
  EXPECT_EQ(crt::WindMin(), 0x0302);
  EXPECT_EQ(crt::WindMax(), 0x0D3B);
  EXPECT_EQ(crt::WhereX(), 7);
  EXPECT_EQ(crt::WhereY(), 2);
  EXPECT_EQ(crt::TextAttr(), 0x3C);
}

// The highlighted row counts from 1, in screen order.
struct RingCase {
  const char* keys;  // u for Up, d for Down
  unsigned highlighted;
};

// Each run starts on row 1. For "dddddu" the cursor goes 2, 3, 4, 5, back to 1, and then up to 5.
TEST_F(NormalSettingsPanelTest, TheRowCursorRunsRoundTheFiveRows) {
  const RingCase cases[] = {{"u", 5}, {"d", 2}, {"ddddd", 1}, {"uu", 4}, {"dddddu", 5}};
  for (const RingCase& c : cases) {
    // The previous run left its rows drawn, so the backdrop has to be put back before untouched
    // rows can be recognised.
    CoverScreen();
    for (const char* k = c.keys; *k != '\0'; ++k) *k == 'u' ? Up() : Down();
    std::vector<std::string> colours;
    LookColours(colours, kRows);
    RunPanel();
    // After "u", row 1 is normal, row 5 is highlighted and rows 2 to 4 still show the backdrop,
    // which the loop below accepts.
    std::vector<std::string> expected(5, std::string(23, 'n'));
    expected[c.highlighted - 1] = std::string(23, 'h');
    // Rows the cursor never left stay as the screen had them.
    for (unsigned row = 0; row < 5; ++row)
      if (colours[row] == std::string(23, '.')) expected[row] = colours[row];
    EXPECT_EQ(colours, expected) << c.keys;
  }
}

struct ToggleCase {
  unsigned row;
  uint8_t stored;
  uint8_t expected;
};

// In these cases a stored 1 becomes 0, while 0, 2 and 255 become 1. A flip by "non-zero becomes 0"
// would fail on the 2 and the 255.
TEST_F(NormalSettingsPanelTest, EnterFlipsTheSoundSwitchesAndATwoStaysOn) {
  const ToggleCase cases[] = {{3, 1, 0}, {3, 0, 1}, {4, 2, 1}, {5, 255, 1}, {5, 1, 0}};
  for (const ToggleCase& c : cases) {
    uint8_t* switches[] = {&Config.Normal.SoundFx, &Config.Normal.Music, &Config.Normal.Sound};
    *switches[c.row - 3] = c.stored;
    // The cursor starts on row 1, so row 3 takes two steps.
    Down(static_cast<int>(c.row) - 1);
    Enter();
    RunPanel();
    EXPECT_EQ(*switches[c.row - 3], c.expected) << "row " << c.row << ", stored " << int{c.stored};
  }
}

TEST_F(NormalSettingsPanelTest, SpaceOnThePanelChangesNothing) {
  const std::vector<uint8_t> before = VisiblePage();
  // Space is pressed on both WARP and SKILL, the rows whose choosers do react to it once Enter has
  // opened them.
  keys().Type("    ");
  Down();
  keys().Type(" ");
  RunPanel();
  EXPECT_EQ(Config.Normal.Skill, 1);
  EXPECT_EQ(Config.Normal.SoundFx, 1);
  EXPECT_EQ(ChangedOutside(before, {kRows}), std::vector<std::string>{});
}

TEST_F(NormalSettingsPanelTest, TheSkillRowShowsElevenCharactersOfTheName) {
  Config.Normal.Skill = 3;
  RunPanel();
  // The row is 23 columns: 11 for the label, 11 for the value and a closing blank. "Hurt Me
  // PlenTy" is cut to "Hurt Me Ple".
  EXPECT_EQ(TextRows({2, 19, 24, 19})[0], " SKILL   : Hurt Me Ple ");
}

TEST_F(NormalSettingsPanelTest, StoredValuesOutsideTheirRangesStayInTheirRow) {
  // "EP;255 LVL;" already fills the 11 value columns, so the level is cut off entirely. Skill 9
  // has no name and shows as blanks.
  Config.Normal.WarpEpisode = 255, Config.Normal.WarpLevel = 255, Config.Normal.Skill = 9;
  const std::vector<uint8_t> before = VisiblePage();
  Down();
  RunPanel();
  EXPECT_EQ(TextRows({2, 18, 24, 19}),
            (std::vector<std::string>{" WARP    : EP;255 LVL; ", " SKILL   :             "}));
  EXPECT_EQ(ChangedOutside(before, {kRows}), std::vector<std::string>{});
}

// Walks the panel for 20 rounds from out-of-range values, looking for stray cells after each round
// and again after closing.
TEST_F(NormalSettingsPanelTest, NoKeySequenceWritesOutsideTheLegendAndTheRows) {
  Config.Normal.WarpEpisode = 9, Config.Normal.WarpLevel = 200, Config.Normal.Skill = 77;
  Config.Normal.SoundFx = 2, Config.Normal.Music = 128, Config.Normal.Sound = 255;
  const std::vector<uint8_t> before = VisiblePage();
  std::vector<std::vector<std::string>> strays;
  // Mirrors the panel's own cursor. It has to stay in step, because it decides whether the next
  // keys are meant for a chooser or for the panel.
  unsigned row = 1;
  for (int round = 0; round < 20; ++round) {
    Enter();
    if (row <= 2) {  // a chooser is open: the warp grid or the skill list
      // The number of steps grows each round, running past the ends of the choosers. Even rounds
      // mark and save, odd rounds mark and abort.
      Down(round);
      keys().Type(round % 2 == 0 ? " \r" : " \x1b");
    }
    keys().Pause([&] { strays.push_back(ChangedOutside(before, {kRows, kLegend})); });
    // Seven steps on a ring of five move the cursor by two, so Enter falls on rows 1, 2, 4 and
    // then 1 again. As that cycle has three rounds, each chooser is left by both Enter and Esc.
    const int steps = round % 3 == 0 ? 1 : 7;
    Down(steps);
    row = (row - 1 + static_cast<unsigned>(steps)) % 5 + 1;
  }
  RunPanel();
  // Proves that every pause was reached; the loop below would pass on an empty list.
  ASSERT_EQ(strays.size(), 20u);
  for (const std::vector<std::string>& cells : strays) EXPECT_EQ(cells, std::vector<std::string>{});
  EXPECT_EQ(ChangedOutside(before, {kRows}), std::vector<std::string>{});
}

// With 50 rows the chooser's copy lies off screen and brings back only the characters.
TEST(NormalSettingsPanelFiftyRowsTest, TheRowIsRedrawnInThePanelAfterAnOffScreenRestore) {
  testing_support::ToolkitMachine machine(50);
  ConfigDefaults(Config);
  SaveScreen(1);  // the user's screen, held for the whole run
  machine.keys().Extended(ExtendedKey::kDown).Type("\r");
  machine.keys().Extended(ExtendedKey::kDown).Extended(ExtendedKey::kDown).Type(" \r");
  machine.keys().Key(27);
  NormalSettingsPanel();
  EXPECT_EQ(Config.Normal.Skill, 3);
  EXPECT_EQ(TextRows({2, 19, 24, 19})[0], " SKILL   : Hurt Me Ple ");
  // The restore cannot bring colours back here, so a right colour proves that the row was drawn
  // again.
  EXPECT_EQ(AttributeRows({2, 19, 24, 19}, kColours)[0], std::string(23, 'n'));
  // This is the first line inside the chooser's frame, blank again once the chooser has closed.
  EXPECT_EQ(TextRows({31, 7, 50, 7})[0], std::string(20, ' '));
  RestoreScreen(1);
}

}  // namespace
}  // namespace settings_testing
