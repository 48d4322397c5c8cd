// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/catalogue.h"
#include "frontend/slots.h"
#include "frontend/start_up.h"
#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "settings/net_summary.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/hand_off.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"

namespace {

using bios::ExtendedKey;
using frontend_testing::GameDirectoryTest;
using frontend_testing::TakeHandedOffCharacters;

std::string Joined(const std::vector<Text>& pieces) {
  std::string line;
  for (const Text& piece : pieces) line += ToString(piece);
  return line;
}

// Skill counts from 1 to 5, episode from 1 to 3 and level from 1 to 9; a value outside leaves its
// option out. Warp needs both of its numbers in range, so episode 1 with level 10 gives none. For
// the three sound settings only 0 switches off, and 2, 7 or 255 count as on.
TEST(RunGamePieces, OptionsFollowTheNormalSettings) {
  struct Case {
    const char* name;
    NormalSettings normal;  // WarpEpisode, WarpLevel, Skill, SoundFx, Music, Sound
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"defaults", {1, 1, 1, 1, 1, 1}, {"DOOM", " -SkiLL 1", " -Warp 1 1", "\r"}},
      {"highest in range", {3, 9, 5, 2, 255, 7}, {"DOOM", " -SkiLL 5", " -Warp 3 9", "\r"}},
      {"all out of range, all off",
       {0, 0, 0, 0, 0, 0},
       {"DOOM", " -NoSfx ", " -NoSounD ", " -NoMusiC", "\r"}},
      {"skill 6, episode 4", {4, 1, 6, 1, 1, 1}, {"DOOM", "\r"}},
      {"level 10", {1, 10, 2, 1, 0, 1}, {"DOOM", " -SkiLL 2", " -NoMusiC", "\r"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    for (const Text& piece : RunGamePieces(c.normal, GameKind{})) pieces.push_back(ToString(piece));
    EXPECT_EQ(pieces, c.pieces) << c.name;
  }
  // 4 + 9 + 10 characters and the carriage return make 24.
  EXPECT_EQ(Joined(RunGamePieces({1, 1, 1, 1, 1, 1}, GameKind{})).size(), 24u);
}

class MainLoopTest : public GameDirectoryTest {
 protected:
  void SetUp() override {
    WriteStub({"", "", "", "", "", "", "", "", ""});
    WriteWad("ALPHA.WAD", 1024);
    WriteWad("BETA.WAD", 1024);
    ASSERT_TRUE(Start());
  }
  // Runs the loop over the typed keys; it must end by itself with the last of them, as a loop
  // that went on would read past the script.
  void Run() {
    MainLoop();
    EXPECT_TRUE(keys().ScriptDone());
  }
};

// The marker column is read over all five network entries, rows 18 to 22, so a second marker left
// beside the first would show. Entry 2 in the ordinary colour likewise proves that only one line
// is highlighted.
TEST_F(MainLoopTest, StartHighlightsTheFirstEntryAndMarksNetworkEntryOne) {
  StartMainLoop();
  EXPECT_EQ(SelectedEntry, 1);
  EXPECT_EQ(CurrentNetEntry, 1);
  EXPECT_EQ(testing_support::AttrAt(30, 4), 0xC0);
  EXPECT_EQ(testing_support::AttrAt(30, 5), 0x1F);
  EXPECT_EQ(testing_support::TextRows({56, 18, 57, 22}),
            (std::vector<std::string>{"─>", "  ", "  ", "  ", "  "}));
  EXPECT_EQ(crt::WhereY(), 1);
}

// Each hand-off ends the loop with the screen cleared in light grey; Esc hands nothing off.
TEST_F(MainLoopTest, EachEndingKeyHandsOffItsCommandAndEndsTheLoop) {
  struct Case {
    const char* name;
    const char* keys;
    NormalSettings normal;  // WarpEpisode, WarpLevel, Skill, SoundFx, Music, Sound
    const char* handed_off;
    const char* file_written;  // or nullptr
  };
  const Case cases[] = {
      {"r runs the game", "r", {1, 1, 1, 1, 1, 1}, "DOOM -SkiLL 1 -Warp 1 1\r", nullptr},
      {"R, settings out of range and switched off",
       "R",
       {0, 3, 9, 0, 0, 0},
       "DOOM -NoSfx  -NoSounD  -NoMusiC\r",
       nullptr},
      {"s runs setup", "s", {1, 1, 1, 1, 1, 1}, "SETUP\r", nullptr},
      {"t runs the serial game's batch file",
       "t",
       {1, 1, 1, 1, 1, 1},
       "vantorB.bat\r",
       "vantorB.bat"},
      {"Esc hands nothing off", "\x1B", {1, 1, 1, 1, 1, 1}, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start());
    // Set after Start, because start-up loads the settings and would replace these.
    Config.Normal = c.normal;
    keys().Type(c.keys);
    Run();
    EXPECT_EQ(TakeHandedOffCharacters(), c.handed_off);
    // Esc hands nothing off, so the cleared screen is checked only for the other keys.
    if (*c.handed_off != '\0') {
      EXPECT_EQ(testing_support::AttrAt(1, 1), 0x07);
      EXPECT_EQ(testing_support::CharAt(30, 4), ' ');
    }
    if (c.file_written != nullptr) {
      EXPECT_TRUE(dir.Exists(c.file_written));
    }
  }
}

// HandleKey returns true while the loop should go on and false when it should end. A letter
// without a command, such as x, is recorded as the last key and the loop continues.
TEST_F(MainLoopTest, LowerCaseLettersActAsUpperCaseAndLastKeyStaysRaw) {
  StartMainLoop();
  EXPECT_TRUE(HandleKey(' '));
  EXPECT_EQ(ToString(SlotTexts[1]), "ALPHA.WAD");
  EXPECT_TRUE(HandleKey('c'));
  EXPECT_EQ(ToString(SlotTexts[1]), "");
  EXPECT_EQ(LastKey, 'c');
  EXPECT_TRUE(HandleKey('x'));
  EXPECT_EQ(LastKey, 'x');
  EXPECT_FALSE(HandleKey(27));
  EXPECT_EQ(LastKey, 27);
  EXPECT_FALSE(HandleKey('s'));
  EXPECT_EQ(LastKey, 's') << "a hand-off leaves the key as read";
}

TEST_F(MainLoopTest, CursorKeysMoveTheSelectionAndTheSlot) {
  // Down and Right select entry 2 and slot 2, so Space puts BETA.WAD there. Two moves left then go
  // from slot 2 to 1 and round to 9.
  keys().Extended(ExtendedKey::kDown).Extended(ExtendedKey::kRight).Type(" ");
  keys().Extended(ExtendedKey::kLeft).Extended(ExtendedKey::kLeft).Type("\x1B");
  Run();
  EXPECT_EQ(SelectedEntry, 2);
  EXPECT_EQ(ToString(SlotTexts[2]), "BETA.WAD");
  EXPECT_EQ(CurrentSlot, 9);
}

// Esc closes the editor, which leaves the marker on its entry, then ends the loop.
TEST_F(MainLoopTest, EachDigitKeyOpensTheEditorOfItsEntry) {
  for (char digit : std::string("12345")) {
    // Two Esc are needed only if the digit opened an editor. Had it opened nothing, the first
    // would end the loop and the second stay in the script, which the check for a finished script
    // would catch.
    keys().Type(std::string(1, digit) + "\x1B\x1B");
    Run();
    EXPECT_EQ(CurrentNetEntry, digit - '0') << digit;
    EXPECT_TRUE(keys().ScriptDone()) << digit;
  }
}

}  // namespace
