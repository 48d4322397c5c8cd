// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"

namespace {

namespace fs = std::filesystem;
using frontend_testing::GameDirectoryTest;
using frontend_testing::StubBytes;
using testing_support::AttrAt;

// Each test goes through Start, MainLoop and ShutDown in that order and then compares the files on
// disk and the user screen with what they should hold. Keys are scripted before MainLoop, which
// returns once one of them leaves the program. The result of ShutDown tells whether everything
// could be saved.
class ShutDownTest : public GameDirectoryTest {
 protected:
  void StartAndLeaveWithEsc() {
    ASSERT_TRUE(Start());
    keys().Type("\x1B");
    MainLoop();
    EXPECT_TRUE(ShutDown());
  }
  std::string Row(unsigned y) { return frontend_testing::ShownRows({1, y, 80, y})[0]; }
};

// The cells hold the names as read: spaces gone, upper case, left-aligned; nothing else changes.
TEST_F(ShutDownTest, EscRewritesOnlyTheNameCellsNormalised) {
  const std::array<std::string, 9> stored = {
      "  lower.wad", "E 1 .WAD", "TWELVECHARS1", "\x01\xFFodd\tcell", "", "", "", "", "   x"};
  WriteStub(stored);
  // Read before the run because its size is needed to build the expected file, which is then
  // compared as a whole.
  const std::string before = dir.Read("DOOM.EXE");
  StartAndLeaveWithEsc();
  const std::array<std::string, 9> normalised = {
      "LOWER.WAD", "E1.WAD", "TWELVECHARS1", "\x01\xFFODD\tCELL", "", "", "", "", "X"};
  EXPECT_EQ(dir.Read("DOOM.EXE"), StubBytes(normalised, static_cast<unsigned>(before.size())));
}

TEST_F(ShutDownTest, UserScreenComesBackWithTheBannerInItsColours) {
  StartAndLeaveWithEsc();
  EXPECT_EQ(Row(1), "VANTOR v1.1");
  // One attribute for each of the banner's 11 characters: the V and the v are 0x0F, the character
  // after each is 0x0D, and the rest are 5.
  const uint8_t colours[] = {0x0F, 0x0D, 5, 5, 5, 5, 5, 0x0F, 0x0D, 5, 5};
  for (unsigned x = 1; x <= 11; ++x) EXPECT_EQ(AttrAt(x, 1), colours[x - 1]) << "column " << x;
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(bios::BorderRegister(), 0);
  EXPECT_EQ(bios::CursorType(), 0x0707);
}

TEST_F(ShutDownTest, ASkillOfZeroIsShownAsTheFirstAndSavedAsOne) {
  ConfigRecord stored;
  ConfigDefaults(stored);
  stored.Normal.Skill = 0;
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(stored, bytes);
  dir.Write("VANTOR.CFG", std::string(reinterpret_cast<char*>(bytes), kConfigRecordSize));
  ASSERT_TRUE(Start());
  EXPECT_EQ(frontend_testing::ShownRows({1, 19, 25, 19})[0], "  SKILL   : Baby-PLay");
  keys().Type("\x1B");
  MainLoop();
  ShutDown();
  // Byte 127 of the file is the normal skill, stored as 0 above.
  EXPECT_EQ(dir.Read("VANTOR.CFG")[127], 1);
}

TEST_F(ShutDownTest, SaysWhenTheConfigurationCannotBeSaved) {
  ASSERT_TRUE(Start());
  // Without the file a save has to create it, which the directory then refuses.
  fs::remove(dir.path() / "VANTOR.CFG");
  fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove);
  keys().Type("r");
  MainLoop();
  EXPECT_FALSE(ShutDown());
  // Write permission returns before the checks, since the temporary directory could not be emptied
  // without it.
  fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Row(1), "VANTOR v1.1");
  EXPECT_EQ(Row(2), "Could not save " + ToString(GameDirectory) + "VANTOR.CFG");
  // The failed save does not hold back the command line for the game.
  EXPECT_EQ(frontend_testing::TakeHandedOffCharacters(), "DOOM -SkiLL 1 -Warp 1 1\r");
}

// A file size limit below the last cells makes their write fail as on a full disk; the cells
// that did go in are put back, so the field keeps all its old names.
TEST_F(ShutDownTest, SaysWhenTheSlotsCannotBeSavedAndKeepsTheOldNames) {
  WriteStub({"first.wad", "", "", "", "", "", "", "", "last.wad"});
  const std::string before = dir.Read("DOOM.EXE");
  ASSERT_TRUE(Start());
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  // By default this signal would end the process; ignored, it lets the write fail with an error.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // The name cells lie at offsets 145 to 260, so a limit of 200 admits the first cell but not the
  // last. Only the soft limit is lowered, which allows raising it again.
  small.rlim_cur = 200;
  setrlimit(RLIMIT_FSIZE, &small);
  keys().Type("\x1B");
  MainLoop();
  EXPECT_FALSE(ShutDown());
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(Row(2), "Could not save the PWAD slots into " + ToString(GameDirectory) + "Doom.ExE");
  EXPECT_EQ(Row(3), "");
  EXPECT_EQ(dir.Read("DOOM.EXE"), before);
}

}  // namespace
