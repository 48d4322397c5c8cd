// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "screen/screen_stack.h"
#include "state/front_end_state.h"
#include "tests/settings/net_entry_editor_fixture.h"

namespace settings_testing {
namespace {

// Every byte of an entry as VANTOR.CFG may hold it: values outside every list, switches of 2
// and more, and a phone number whose length byte is 200 and whose bytes are console codes.
void FillWithWildBytes(NetEntry& entry) {
  entry.ComPort = 255, entry.BaudRate = 7, entry.Skill = 9, entry.Episode = 9;
  entry.DeathMatch = 2, entry.CallPlayer = 128, entry.Respawn = 255, entry.NoMonsters = 3;
  const uint8_t phone[16] = {200, 7, 8, 10, 13, 24, 26, 25, 1, 2, 3, 10, 10, 10, 13, 8};
  for (unsigned i = 0; i < 16; ++i) entry.PhoneNumber[i] = phone[i];
}

TEST_F(NetEntryEditorTest, StoredValuesOutsideTheListsAreShownAsStoredAndKept) {
  FillWithWildBytes(Config.NetEntries[0]);
  const NetEntry stored = Config.NetEntries[0];
  std::vector<std::string> text, colours, baudList, baudColours;
  Look(text, colours, {11, 8, 66, 14});
  Script("dep");  // the rate list
  keys().Pause([&] { baudList = TextRows({35, 9, 47, 16}); });
  Script("dddde");       // Enter without Space: the stored rate stays
  Script("ueddsx");      // the port list, left with Esc after Space
  Script("dddddeedee");  // skill and episode lists, Enter without Space
  Script("x");
  RunEditor();
  EXPECT_EQ(text[0], Filled(" ComPort     : 255 ", 56));
  EXPECT_EQ(text[1], Filled(" BaudRate    : 700", 56));
  EXPECT_EQ(text[5], Filled(" Skill       : ", 56));
  EXPECT_EQ(text[6], Filled(" Episode     : ", 56));
  for (const std::string& row : baudList) EXPECT_EQ(row.find("√"), std::string::npos) << row;
  const NetEntry& now = Config.NetEntries[0];
  EXPECT_EQ(now.ComPort, 255);
  EXPECT_EQ(now.BaudRate, 7);
  EXPECT_EQ(now.Skill, 9);
  EXPECT_EQ(now.Episode, 9);
  for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(now.PhoneNumber[i], stored.PhoneNumber[i]) << i;
}

TEST_F(NetEntryEditorTest, NoKeySequenceWritesOutsideTheBoxesItDraws) {
  FillWithWildBytes(Config.NetEntries[1]);
  const std::vector<uint8_t> before = VisiblePage();
  std::vector<std::vector<std::string>> strays;
  auto lookForStrays = [&] {
    keys().Pause([&] {
      std::vector<std::string> cells = ChangedOutside(before, {kEditor, kLegendBelow, kNetPanel});
      strays.push_back(cells);
    });
  };
  const char* pickerKeys[] = {"eue", "edse", "edsx"};
  const char* phoneKeys[] = {"e\x1bp", "eabe", "e\x1bp"};
  int field = 1;
  for (int round = 0; round < 3; ++round) {
    for (int step = 0; step < 9; ++step) {
      if (field <= 2 || field == 6 || field == 7)
        Script(pickerKeys[round]);
      else
        Script(field == 5 ? phoneKeys[round] : "e");
      lookForStrays();
      // Down through the fields once, then up two at a time, which also visits all nine.
      Script(round == 0 ? "d" : "uu");
      field = round == 0 ? field % 9 + 1 : (field + 6) % 9 + 1;
    }
  }
  Script("x");
  RunEditor('2');
  for (const std::vector<std::string>& cells : strays) EXPECT_EQ(cells, std::vector<std::string>{});
  EXPECT_EQ(ChangedOutside(before, {kNetPanel}), std::vector<std::string>{});
  EXPECT_EQ(testing_support::RowBytes({62, 19, 79, 19}).size(), 18u);
}

// With 50 rows the pick list's copy lies off screen and brings back only the characters.
TEST(NetEntryEditorFiftyRowsTest, TheValueIsDrawnInTheEditorAfterAnOffScreenRestore) {
  testing_support::ToolkitMachine machine(50);
  ResetFrontEndState();
  ConfigDefaults(Config);
  SaveScreen(1);  // the user's screen, held for the whole run
  machine.keys().Extended(ExtendedKey::kDown).Key(13);
  for (int i = 0; i < 4; ++i) machine.keys().Extended(ExtendedKey::kDown);
  machine.keys().Type(" \r");
  std::vector<std::string> line;
  machine.keys().Pause([&] { line = TextRows({11, 9, 66, 9}); });
  machine.keys().Key(27);
  NetEntryEditor(1);
  EXPECT_EQ(Config.NetEntries[0].BaudRate, 1152);
  EXPECT_EQ(line[0], " BaudRate    : 115200 " + std::string(34, ' '));
  RestoreScreen(1);
}

TEST_F(NetEntryEditorRunTest, RWithAnUnwritableDirectorySaysSoAndClosesAsEscDoes) {
  ::chmod(dir.path().c_str(), 0555);
  const std::vector<uint8_t> before = VisiblePage();
  std::vector<std::string> box;
  Script("ddeR");  // DeathMatch on, then run
  keys().Pause([&] { box = TextRows({11, 9, 69, 9}); });
  Script("x");
  EXPECT_FALSE(RunEditor('4'));
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(box[0], Filled("     Sorry!  The batch file could not be written:", 59));
  EXPECT_TRUE(bios::KeyBuffer().Empty());
  EXPECT_EQ(Config.NetEntries[3].DeathMatch, 1);
  EXPECT_EQ(TextRows({56, 21, 80, 21})[0], "─>....P:1 B:14.4K DM ANS ");
  EXPECT_EQ(ChangedOutside(before, {kNetPanel}), std::vector<std::string>{});
}

// An arrow key is one keystroke: the half that the box would leave behind must not be typed
// into the next field edited.
TEST_F(NetEntryEditorRunTest, AnArrowKeyAtTheSorryBoxLeavesNothingForTheNextEdit) {
  ::chmod(dir.path().c_str(), 0555);
  Script("R");
  keys().Extended(ExtendedKey::kDown);
  RunEditor('1');
  Script("dddde7ex");
  RunEditor('1');
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(ToString(PhoneNumberText(Config.NetEntries[0])), "7");
}

}  // namespace
}  // namespace settings_testing
