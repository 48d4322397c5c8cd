// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/net_entry_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "screen/screen_stack.h"
#include "state/front_end_state.h"
#include "state/game_state.h"
#include "tests/settings/net_entry_editor_fixture.h"

namespace settings_testing {
namespace {

// Drives NetEntryEditor with key scripts and compares the editor's box, the summaries on the main
// screen and the stored entries in Config. Keys are queued before the editor opens, because it
// keeps reading until Esc or R closes it. A Look queued among them captures the screen at that
// point of the script, so its place between the Script calls decides what it sees.
TEST_F(NetEntryEditorTest, OpensWithItsBoxLegendAndNineFieldLines) {
  std::vector<std::string> text, colours, legend, legendColours;
  Look(text, colours, kEditor);
  // The legend box starts inside the editor and hangs three rows below it, so it takes a second
  // area to see it whole.
  Look(legend, legendColours, kLegendBelow);
  Script("x");
  RunEditor('3');
  EXPECT_EQ(
      text,
      (std::vector<std::string>{
          "┌" + Repeat("─", 56) + "┐",
          "│" + Filled(" ComPort     : 1 ", 56) + "│",
          "│" + Filled(" BaudRate    : 14400", 56) + "│",
          "│" + Filled(" DeathMatch  : No    * No=CoOperative Game Play", 56) + "│",
          "│" + Filled(" Call Player : No    * No=Wait For Other Player To Call", 56) + "│",
          "│" + Filled(" Stored ##   : ", 56) + "│",
          "│" + Filled(" Skill       : Baby-PLay", 56) + "│",
          "│" + Filled(" Episode     : Knee Deep In The Dead", 56) + "│",
          "│" + Filled(" Respawn     : No ", 19) + "┌" + Repeat("─", 21) + "┐" + Repeat("⋅", 14) +
              "│",
          "│" + Filled(" No Monsters : No ", 19) + "│" + Filled(" R    = Run Doom NOW", 21) + "│" +
              Repeat("⋅", 14) + "│",
          "└" + Repeat("─", 19) + "│" + Filled(" Cr   = Edit", 21) + "│" + Repeat("─", 14) + "┘",
      }));
  EXPECT_EQ(legend, (std::vector<std::string>{
                        "│" + Filled(" Esc  = Done", 21) + "│",
                        "│" + Filled(" ↓↑   = Up/Dn", 21, 13) + "│",
                        "└" + Repeat("─", 21) + "┘",
                    }));
  // The cursor is on the first field when the editor opens, so its value is drawn in k where the
  // values of DeathMatch and Skill have w.
  EXPECT_EQ(colours[1], "r" + Repeat("y", 14) + "kkk" + Repeat("r", 40));
  EXPECT_EQ(colours[3], "r" + Repeat("y", 15) + "www" + Repeat("y", 29) + Repeat("r", 10));
  EXPECT_EQ(colours[6], "r" + Repeat("y", 15) + Repeat("w", 9) + Repeat("r", 33));
}

TEST_F(NetEntryEditorTest, TheSummaryIsYellowWhileOpenAndWhiteWithTheNewValuesAfter) {
  const std::vector<uint8_t> before = VisiblePage();
  std::vector<std::string> text, colours;
  // Queued ahead of the keys, so it sees the summary before DeathMatch is switched on; the
  // TextRows below reads the same row after the editor has closed.
  Look(text, colours, {56, 20, 80, 20});
  Script("ddepx");  // DeathMatch on
  RunEditor('3');
  EXPECT_EQ(colours[0], "mm....sssssssssssssssssss");
  EXPECT_EQ(text[0], "─>....P:1 B:14.4K ANS    ");
  EXPECT_EQ(TextRows({56, 20, 80, 20})[0], "─>....P:1 B:14.4K DM ANS ");
  // A summary of the full 18 characters is not followed by a clear, so the last cell keeps the
  // colour of the line before.
  EXPECT_EQ(AttributeRows({62, 20, 80, 20}, kEditorColours)[0], Repeat("S", 18) + "s");
  EXPECT_EQ(CurrentNetEntry, 3);
  // Apart from the summaries, closing must bring back the screen as it was, with no trace of the
  // editor or its legend.
  EXPECT_EQ(ChangedOutside(before, {kNetPanel}), std::vector<std::string>{});
}

struct CursorCase {
  const char* keys;
  unsigned field;
};

TEST_F(NetEntryEditorTest, TheFieldCursorRunsRoundTheNineFields) {
  // Ten Ups from field 1 are one full round of nine and one step more, which ends on field 9.
  const CursorCase cases[] = {{"u", 9}, {"d", 2}, {"ddddddddd", 1}, {"uuuuuuuuuu", 9}};
  for (const CursorCase& c : cases) {
    std::vector<std::string> text, colours;
    Script(c.keys);
    // Column 25 is the first cell after the colon, and rows 8 to 16 are fields 1 to 9, so k shows
    // up only in the row that has the cursor.
    Look(text, colours, {25, 8, 25, 16});
    Script("x");
    RunEditor();
    for (unsigned field = 1; field <= 9; ++field)
      EXPECT_EQ(colours[field - 1] == "k", field == c.field) << c.keys << ", field " << field;
  }
}

struct ToggleCase {
  unsigned field;
  uint8_t stored;
  uint8_t expected;
};

TEST_F(NetEntryEditorTest, EnterFlipsTheSwitchesAndATwoBecomesNo) {
  // A stored 2 or 255 counts as on and becomes a plain 0. Flipping the lowest bit would turn 2
  // into 3 and leave the switch on.
  const ToggleCase cases[] = {{3, 0, 1}, {3, 2, 0}, {4, 1, 0}, {8, 0, 1}, {9, 255, 0}};
  for (const ToggleCase& c : cases) {
    NetEntry& entry = Config.NetEntries[0];
    uint8_t* flag = c.field == 3   ? &entry.DeathMatch
                    : c.field == 4 ? &entry.CallPlayer
                    : c.field == 8 ? &entry.Respawn
                                   : &entry.NoMonsters;
    *flag = c.stored;
    // The editor opens on field 1, so field 3 is two Downs away.
    for (unsigned i = 1; i < c.field; ++i) Script("d");
    Script("epx");
    RunEditor();
    EXPECT_EQ(*flag, c.expected) << "field " << c.field << ", stored " << int{c.stored};
  }
}

TEST_F(NetEntryEditorTest, AChosenRateIsShownHighlightedWithTheLineCleared) {
  std::vector<std::string> text, colours;
  // One Down reaches the rate and Enter opens its list; four Downs lead to 115200, Space marks it
  // and Enter takes it. Without the Space, Enter would keep the stored rate.
  Script("deddddse");
  Look(text, colours, {11, 9, 66, 9});
  Script("x");
  RunEditor();
  // The rate is stored in hundreds, so 115200 is 1152.
  EXPECT_EQ(Config.NetEntries[0].BaudRate, 1152);
  EXPECT_EQ(text[0], " BaudRate    : 115200 " + std::string(34, ' '));
  // The highlight covers the six digits and a blank on either side; 14 + 8 + 34 make up the 56
  // cells inside the box.
  EXPECT_EQ(colours[0], Repeat("y", 14) + Repeat("k", 8) + Repeat("w", 34));
  EXPECT_EQ(TextRows({62, 18, 80, 18})[0], "P:1 B:115.2K ANS   ");
}

TEST_F(NetEntryEditorTest, AShorterSkillNameLeavesNoTraceOfTheLongerOne) {
  Config.NetEntries[0].Skill = 3;
  std::vector<std::string> text, colours;
  // Five Downs reach Skill, and in its list two Ups lead to skill 1, which Space marks and Enter
  // takes.
  Script("dddddeuuse");
  Look(text, colours, {11, 13, 66, 13});
  Script("x");
  RunEditor();
  EXPECT_EQ(Config.NetEntries[0].Skill, 1);
  // The text takes 25 cells, and the 31 blanks after it show that the rest of the 56 was cleared
  // of the longer name.
  EXPECT_EQ(text[0], " Skill       : Baby-PLay " + std::string(31, ' '));
}

TEST_F(NetEntryEditorTest, ThePhoneNumberIsEditedInPlaceAndEscKeepsTheOldOne) {
  SetPhoneNumber(Config.NetEntries[0], "123");
  SetPhoneNumber(Config.NetEntries[1], "123");
  std::vector<std::string> text, colours;
  // Four Downs and Enter open the phone number. The pause queued next is needed, because an Esc
  // with a key waiting behind it is read as the start of a typed character and would not end the
  // edit.
  Script("dddde\x1b");
  Script("p");
  Look(text, colours, {11, 12, 66, 12});
  Script("x");
  RunEditor('1');
  EXPECT_EQ(text[0], " Stored ##   : 123 " + std::string(37, ' '));
  EXPECT_EQ(colours[0], Repeat("y", 14) + Repeat("k", 5) + Repeat("w", 37));
  // The number opens in overwrite mode with the cursor on its first digit, so the two nines
  // replace 1 and 2 and the 3 stays.
  Script("dddde99e");
  Script("x");
  RunEditor('2');
  EXPECT_EQ(PhoneNumberText(Config.NetEntries[0]), Text("123"));
  EXPECT_EQ(PhoneNumberText(Config.NetEntries[1]), Text("993"));
}

// The digit's code is no entry number either.
TEST_F(NetEntryEditorTest, ANumberThatIsNoEntryOpensNothing) {
  const std::vector<uint8_t> before = VisiblePage();
  // An editor that opened by mistake would read this Esc and close, so the test would fail at its
  // last checks instead of waiting for a key.
  keys().Key(27);
  for (uint8_t number : {uint8_t{0}, uint8_t{6}, uint8_t{'1'}}) {
    // Called directly, because RunEditor expects the script to be used up and here it must not be.
    NetEntryEditor(number);
    EXPECT_EQ(ChangedOutside(before, {}), std::vector<std::string>{}) << "number " << int{number};
  }
  EXPECT_FALSE(keys().ScriptDone());  // its Esc was never read
  EXPECT_EQ(CurrentNetEntry, 1);
}

TEST_F(NetEntryEditorTest, SkillAndEpisodeZeroBecomeOneAsSoonAsTheEditorOpens) {
  Config.NetEntries[4].Skill = 0;
  Config.NetEntries[4].Episode = 0;
  // Esc is the only key, so the ones can only come from opening the editor.
  Script("x");
  RunEditor('5');
  EXPECT_EQ(Config.NetEntries[4].Skill, 1);
  EXPECT_EQ(Config.NetEntries[4].Episode, 1);
}

TEST_F(NetEntryEditorRunTest, RAndLowerCaseRHandOffTheBatchFileOfTheEntry) {
  for (const char* key : {"R", "r"}) {
    Config.NetEntries[1].ComPort = 2;
    Script(key);
    EXPECT_TRUE(RunEditor('2')) << key;
    std::string handedOff;
    while (!bios::KeyBuffer().Empty()) handedOff += static_cast<char>(bios::KeyBuffer().Take());
    // The hand-off goes through the key buffer, as if the name of the batch file and Enter had
    // been typed; entry 2 has the letter B.
    EXPECT_EQ(handedOff, "vantorB.bat\r") << key;
    EXPECT_EQ(dir.Read("vantorB.bat"), "SerSetUp -14400 -Com2 -SkiLL 1 -EPiSodE 1 -AnsWer") << key;
  }
}

TEST_F(NetEntryEditorRunTest, OtherLettersDoNothing) {
  Script("xQ");
  keys().Type("tTaz");
  Script("x");
  EXPECT_FALSE(NetEntryEditor(1));
  EXPECT_TRUE(bios::KeyBuffer().Empty());
  EXPECT_FALSE(dir.Exists("vantorB.bat"));
}

}  // namespace
}  // namespace settings_testing
