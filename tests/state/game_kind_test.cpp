// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/game_kind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/dos_files.h"
#include "state/warp_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wad_bytes.h"

namespace {

using testing_support::LumpBytes;
using testing_support::ScopedCurrentDirectory;
using testing_support::TempDir;
using testing_support::WadBytes;

// Tests how a game is recognised from its IWAD and how a grid cell then becomes a map of that
// game. IdentifyGame is given small WADs built here, whose map markers are empty lumps, and
// returns the GameKind. The warp functions take such a kind with a column and a row and give the
// lump name, the value text and the command line piece; they need no files. The directory tests
// depend on the current directory, which has to be set before Directory is called.
std::string Iwad(const std::vector<std::string>& markers) {
  std::vector<LumpBytes> lumps;
  for (const std::string& name : markers) lumps.push_back({name, ""});
  return WadBytes("IWAD", lumps);
}

struct KindCase {
  const char* name;
  // File names with their contents, written to the directory in this order.
  std::vector<std::pair<std::string, std::string>> files;
  bool numberedMaps;
  int episodes;
  std::string iwad;
};

class GameKindTest : public ::testing::Test {
 protected:
  // Reads the current directory at the time of the call and ends it with the separator, so a file
  // name can follow directly.
  Text Directory() const { return dos::CurrentDirectory() + "\\"; }
  TempDir dir;
  ScopedCurrentDirectory inside{dir.path()};
};

TEST_F(GameKindTest, TheFirstIwadByNameTellsTheKind) {
  const std::string doom2 = Iwad({"MAP01", "THINGS", "MAP02"});
  // With no IWAD the kind stays at three episodes and no name; a PWAD with a map marker does not
  // count. An IWAD that cannot be read, or has no map markers, also stays at three episodes but is
  // still named. In the row with two files DOOM2.WAD is written first, so it is the name that
  // decides and not the order of writing.
  const KindCase cases[] = {
      {"no IWAD", {{"ADDON.WAD", WadBytes("PWAD", {{"MAP01", ""}})}}, false, 3, ""},
      {"one episode", {{"DOOM1.WAD", Iwad({"E1M1", "E1M2"})}}, false, 1, "DOOM1.WAD"},
      {"three episodes", {{"DOOM.WAD", Iwad({"E1M1", "E2M1", "E3M1"})}}, false, 3, "DOOM.WAD"},
      {"four episodes",
       {{"DOOM.WAD", Iwad({"E1M1", "E2M1", "E3M1", "E4M1"})}},
       false,
       4,
       "DOOM.WAD"},
      {"numbered maps", {{"DOOM2.WAD", doom2}}, true, 3, "DOOM2.WAD"},
      {"TNT", {{"TNT.WAD", doom2}}, true, 3, "TNT.WAD"},
      {"DOOM.WAD comes before DOOM2.WAD",
       {{"DOOM2.WAD", doom2}, {"DOOM.WAD", Iwad({"E1M1", "E2M1", "E3M1", "E4M1"})}},
       false,
       4,
       "DOOM.WAD"},
      {"a host name in lower case", {{"plutonia.wad", doom2}}, true, 3, "PLUTONIA.WAD"},
      {"not a WAD keeps three episodes",
       {{"DOOM2.WAD", "MZ not a wad at all"}},
       false,
       3,
       "DOOM2.WAD"},
      {"no map markers keeps three episodes",
       {{"DOOM.WAD", Iwad({"PLAYPAL"})}},
       false,
       3,
       "DOOM.WAD"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory per row, because an IWAD left by an earlier row could be found first.
    TempDir game;
    ScopedCurrentDirectory in(game.path());
    for (const auto& [name, bytes] : c.files) game.Write(name, bytes);
    const GameKind kind = IdentifyGame(Directory());
    EXPECT_EQ(kind.numberedMaps, c.numberedMaps);
    EXPECT_EQ(kind.episodes, c.episodes);
    EXPECT_EQ(ToString(kind.iwad), c.iwad);
  }
}

TEST_F(GameKindTest, ASparseIwadClaimingFourBillionLumpsIsRefusedAtOnce) {
  // Twelve bytes of header: the type, the number of lumps and the offset of the directory, which
  // would start right behind the header.
  std::filesystem::path path =
      dir.Write("DOOM2.WAD",
                "IWAD" + testing_support::Le32Bytes(0xffffffff) + testing_support::Le32Bytes(12));
  // Directory entries are 16 bytes, so the claimed ones end at 2^36 - 4. At 2^36 bytes the file is
  // long enough for them, and a check against its size alone would let the count through.
  std::filesystem::resize_file(path, uint64_t{1} << 36);
  const GameKind kind = IdentifyGame(Directory());
  EXPECT_FALSE(kind.numberedMaps);
  EXPECT_EQ(kind.episodes, 3);
}

// Debian's Freedoom IWADs, where the machine has them.
TEST_F(GameKindTest, FreedoomIwadsAreFourEpisodesAndNumberedMaps) {
  const std::filesystem::path shipped = "/usr/share/games/doom";
  if (!std::filesystem::exists(shipped / "freedoom1.wad")) GTEST_SKIP() << "no freedoom";
  // Linked under a name that IdentifyGame looks for, as the shipped name is a different one.
  std::filesystem::create_symlink(shipped / "freedoom1.wad", dir.path() / "DOOM.WAD");
  EXPECT_EQ(IdentifyGame(Directory()).episodes, 4);
  // DOOM.WAD comes before DOOM2.WAD, so leaving it would give the first game's kind again.
  std::filesystem::remove(dir.path() / "DOOM.WAD");
  std::filesystem::create_symlink(shipped / "freedoom2.wad", dir.path() / "DOOM2.WAD");
  EXPECT_TRUE(IdentifyGame(Directory()).numberedMaps);
}

struct TargetCase {
  GameKind kind;
  uint8_t column, row;
  std::string lump, value, piece;
};

TEST(WarpTargetTest, ColumnAndRowNameTheGamesMaps) {
  const GameKind doom{false, 3, ""}, ultimate{false, 4, ""}, shareware{false, 1, ""};
  const GameKind doom2{true, 3, ""};
  // Numbered maps count 8 to a column: 4,8 is 3 times 8 plus 8, MAP32. The lump name and the value
  // are formed even for cells outside the grid, but the piece is empty there. That is why 1,9
  // gives MAP09 and no piece, while 2,1 gives the same map with one. For episodes the number of
  // columns decides: 4,1 gets a piece with four episodes and none with three.
  const TargetCase cases[] = {
      {doom, 1, 1, "E1M1", "EP;1 LVL;1", " -Warp 1 1"},
      {doom, 3, 9, "E3M9", "EP;3 LVL;9", " -Warp 3 9"},
      {doom, 4, 1, "E4M1", "EP;4 LVL;1", ""},
      {doom, 1, 10, "E1M10", "EP;1 LVL;10", ""},
      {doom, 0, 1, "E0M1", "EP;0 LVL;1", ""},
      {ultimate, 4, 9, "E4M9", "EP;4 LVL;9", " -Warp 4 9"},
      {shareware, 2, 1, "E2M1", "EP;2 LVL;1", ""},
      {shareware, 1, 9, "E1M9", "EP;1 LVL;9", " -Warp 1 9"},
      {doom2, 1, 7, "MAP07", "MAP;7", " -Warp 7"},
      {doom2, 2, 1, "MAP09", "MAP;9", " -Warp 9"},
      {doom2, 4, 8, "MAP32", "MAP;32", " -Warp 32"},
      {doom2, 1, 9, "MAP09", "MAP;9", ""},
      {doom2, 5, 1, "MAP33", "MAP;33", ""},
      {doom2, 1, 0, "MAP00", "MAP;0", ""},
  };
  for (const TargetCase& c : cases) {
    // Several rows share a lump name, so the cell is added to tell them apart in a failure.
    SCOPED_TRACE(c.lump + " " + std::to_string(c.column) + "," + std::to_string(c.row));
    EXPECT_EQ(ToString(MapLumpName(c.kind, c.column, c.row)), c.lump);
    EXPECT_EQ(ToString(WarpValue(c.kind, c.column, c.row)), c.value);
    EXPECT_EQ(ToString(WarpPiece(c.kind, c.column, c.row)), c.piece);
  }
}

}  // namespace
