// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/main_loop.h"
#include "platform/base/text_string.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/wad_bytes.h"

namespace {

using frontend_testing::GameDirectoryTest;
using frontend_testing::ShownRows;
using frontend_testing::TakeHandedOffCharacters;
using testing_support::LumpBytes;
using testing_support::WadBytes;

// The lumps are empty: the kind of game is told from their names alone.
std::string Iwad(const std::vector<std::string>& markers) {
  std::vector<LumpBytes> lumps;
  for (const std::string& name : markers) lumps.push_back({name, ""});
  return WadBytes("IWAD", lumps);
}

// Everything but the warp keeps its default, so the skill in the expected commands is the default
// 1. The column is stored as the episode and the row as the level.
std::string ConfigWithWarp(uint8_t column, uint8_t row) {
  ConfigRecord record;
  ConfigDefaults(record);
  record.Normal.WarpEpisode = column;
  record.Normal.WarpLevel = row;
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), kConfigRecordSize);
}

struct StartCase {
  const char* name;
  std::string iwadName;   // empty: none
  std::string iwadBytes;  // empty: Debian's file of that name, where installed
  std::string line18;     // with the stored warp 1, 7
  std::string handedOff;
};

class GameKindStartTest : public GameDirectoryTest {};

TEST_F(GameKindStartTest, TheIwadTellsTheSettingsLineTheRunCommandAndTheCatalogue) {
  const StartCase cases[] = {
      {"no IWAD", "", "", "  WARP    : EP;1 LVL;7", "DOOM -SkiLL 1 -Warp 1 7\r"},
      {"one episode", "DOOM1.WAD", Iwad({"E1M1"}), "  WARP    : EP;1 LVL;7",
       "DOOM -SkiLL 1 -Warp 1 7\r"},
      {"four episodes", "DOOM.WAD", Iwad({"E1M1", "E2M1", "E3M1", "E4M1"}),
       "  WARP    : EP;1 LVL;7", "DOOM -SkiLL 1 -Warp 1 7\r"},
      {"numbered maps", "DOOM2.WAD", Iwad({"MAP01"}), "  WARP    : MAP;7",
       "DOOM -SkiLL 1 -Warp 7\r"},
      {"freedoom2", "freedoom2.wad", "", "  WARP    : MAP;7", "DOOM -SkiLL 1 -Warp 7\r"},
      {"freedoom1", "freedoom1.wad", "", "  WARP    : EP;1 LVL;7", "DOOM -SkiLL 1 -Warp 1 7\r"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a directory of its own, so no IWAD is left over for the next one. It needs
    // its own stub, as the fixture wrote its stub elsewhere. The current directory is declared
    // second and so is undone first, before the directory is removed.
    testing_support::TempDir game;
    testing_support::ScopedCurrentDirectory in(game.path());
    game.Write("DOOM.EXE", frontend_testing::StubBytes({"", "", "", "", "", "", "", "", ""}));
    game.Write("ALPHA.WAD", std::string(1024, 'w'));
    if (c.iwadBytes.empty() && !c.iwadName.empty()) {
      const std::filesystem::path shipped = "/usr/share/games/doom/" + c.iwadName;
      // Where the file is not installed, the case is passed over without a failure.
      if (!std::filesystem::exists(shipped)) continue;
      const std::string dosName = c.iwadName == "freedoom2.wad" ? "DOOM2.WAD" : "DOOM.WAD";
      // The link carries the upper-case name of the game's own IWAD, so the kind must come from
      // the contents.
      std::filesystem::create_symlink(shipped, game.path() / dosName);
    } else if (!c.iwadName.empty()) {
      game.Write(c.iwadName, c.iwadBytes);
    }
    // Written before Start, which reads it. With the warp at 1, 7 a game of episodes shows and
    // hands over both numbers, one of numbered maps only the 7.
    game.Write("VANTOR.CFG", ConfigWithWarp(1, 7));
    ASSERT_TRUE(Start());
    EXPECT_EQ(ShownRows({1, 18, 25, 18})[0], c.line18);
    ASSERT_EQ(CatalogueCount, 1) << "the IWAD is no PWAD to offer";
    EXPECT_EQ(ToString(Catalogue[1].name), "ALPHA.WAD");
    // One r is enough, as the hand-off ends the loop.
    keys().Type("r");
    MainLoop();
    EXPECT_EQ(TakeHandedOffCharacters(), c.handedOff);
  }
}

}  // namespace
