// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/wad_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/wad_bytes.h"

namespace {

using testing_support::Le32Bytes;
using testing_support::ScopedCurrentDirectory;
using testing_support::TempDir;
using testing_support::WadBytes;

// Checks how a WAD's directory is read and how its lumps are then found and loaded. The tests run
// inside a temporary directory, write files there and open them by bare name. ReadWadDirectory
// gives a result code and the entries, FindLump picks an entry by name, and ReadLump goes back to
// the file for an entry's bytes. dir must stay declared before inside, which is initialized from
// its path.
class WadDirectoryTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedCurrentDirectory inside{dir.path()};
};

TEST_F(WadDirectoryTest, ReadsTheHeaderAndEveryEntryInOrder) {
  dir.Write("GAME.WAD", WadBytes("IWAD", {{"E1M1", "things"}, {"MAP01", ""}, {"LONGNAME", "x"}}));
  WadDirectory wad = ReadWadDirectory("GAME.WAD");
  ASSERT_EQ(wad.result, WadRead::kRead);
  EXPECT_TRUE(wad.iwad);
  ASSERT_EQ(wad.lumps.size(), 3u);
  EXPECT_EQ(wad.lumps[0].name, "E1M1");
  // Lump data starts right behind the 12-byte header. "things" takes 6 bytes and MAP01 none, so
  // LONGNAME's data is at 12 + 6 = 18.
  EXPECT_EQ(wad.lumps[0].offset, 12u);
  EXPECT_EQ(wad.lumps[0].size, 6u);
  EXPECT_EQ(wad.lumps[1].name, "MAP01");
  EXPECT_EQ(wad.lumps[1].size, 0u);
  // Eight characters fill the name field, leaving no zero byte to end the name.
  EXPECT_EQ(wad.lumps[2].name, "LONGNAME");
  EXPECT_EQ(wad.lumps[2].offset, 18u);
  dir.Write("ADDON.WAD", WadBytes("PWAD", {}));
  WadDirectory pwad = ReadWadDirectory("ADDON.WAD");
  EXPECT_EQ(pwad.result, WadRead::kRead);
  EXPECT_FALSE(pwad.iwad);
  EXPECT_TRUE(pwad.lumps.empty());
}

struct RefusedCase {
  const char* name;
  std::string bytes;  // empty: no file at all
  WadRead result;
};

// Builds only the 12 header bytes, so a case can claim a directory that its file does not hold.
std::string Header(const char* magic, uint32_t count, uint32_t offset) {
  return std::string(magic) + Le32Bytes(count) + Le32Bytes(offset);
}

TEST_F(WadDirectoryTest, RefusesWhatIsNotAWholeWad) {
  std::string oneEntry = WadBytes("PWAD", {{"MAP01", "abc"}});
  // Where a header is followed by 16 bytes, the file has 28. A directory at 13 would end at 29,
  // one byte too far; one at 0xfffffff8 would end at 8 if the sum were kept in 32 bits, and seem
  // to fit.
  const RefusedCase cases[] = {
      {"missing", "", WadRead::kCannotOpen},
      {"shorter than a header", "PWAD\1\0\0", WadRead::kNotWad},
      {"another magic", WadBytes("ZWAD", {{"MAP01", ""}}), WadRead::kNotWad},
      {"lower-case magic", WadBytes("pwad", {}), WadRead::kNotWad},
      {"directory cut short", oneEntry.substr(0, oneEntry.size() - 1), WadRead::kNotWad},
      {"directory past the end", Header("PWAD", 1, 13) + std::string(16, '\0'), WadRead::kNotWad},
      // 0x10000000 entries of 16 bytes wrap to 0 in 32 bits.
      {"count that wraps", Header("PWAD", 0x10000000, 12), WadRead::kNotWad},
      {"offset that wraps", Header("PWAD", 1, 0xfffffff8) + std::string(16, '\0'),
       WadRead::kNotWad},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) dir.Write("FILE.WAD", c.bytes);
    WadDirectory wad = ReadWadDirectory("FILE.WAD");
    EXPECT_EQ(wad.result, c.result);
    EXPECT_TRUE(wad.lumps.empty());
    // Keeps one case's file from reaching the next. Removing a file that was never written, as in
    // the missing case, is no error.
    std::filesystem::remove(dir.path() / "FILE.WAD");
  }
}

// A sparse file big enough to hold the directory it claims is still refused before any of the
// directory is read.
TEST_F(WadDirectoryTest, RefusesAHugeClaimedDirectoryUnread) {
  // The second count is the smallest one above the limit.
  for (uint32_t count : {0xffffffffu, kWadLumpLimit + 1}) {
    SCOPED_TRACE(count);
    std::filesystem::path path = dir.Write("HUGE.WAD", Header("PWAD", count, 12));
    std::filesystem::resize_file(path, uint64_t{1} << 31);
    EXPECT_EQ(ReadWadDirectory("HUGE.WAD").result, WadRead::kNotWad);
  }
}

TEST_F(WadDirectoryTest, FindsTheLastLumpOfANameInAnyLetterCase) {
  dir.Write("A.WAD", WadBytes("PWAD", {{"DEHACKED", "first"}, {"MAP01", ""}, {"dehacked", "2"}}));
  WadDirectory wad = ReadWadDirectory("A.WAD");
  const WadLump* lump = FindLump(wad, "DEHACKED");
  ASSERT_NE(lump, nullptr);
  // The sizes tell the two lumps apart: "first" has 5 bytes, "2" has 1.
  EXPECT_EQ(lump->size, 1u);
  EXPECT_EQ(FindLump(wad, "map01"), &wad.lumps[1]);
  // A shorter and a longer name must both miss, so a matching prefix is not enough.
  EXPECT_EQ(FindLump(wad, "MAP0"), nullptr);
  EXPECT_EQ(FindLump(wad, "MAP011"), nullptr);
}

TEST_F(WadDirectoryTest, ReadsALumpUpToTheBoundAndOnlyInsideTheFile) {
  dir.Write("A.WAD", WadBytes("PWAD", {{"TEXT", "0123456789"}}));
  WadLump text = ReadWadDirectory("A.WAD").lumps.at(0);
  struct Case {
    WadLump lump;
    uint32_t bound;
    std::optional<std::string> bytes;
  };
  // An empty string is a successful read of nothing, while nullopt is a refusal. PAST is refused
  // although its first 4 bytes lie inside the 38-byte file, because the lump's whole size counts,
  // not the bound. WRAP would end at 1 in 32-bit arithmetic.
  const Case cases[] = {
      {text, 64, "0123456789"},
      {text, 4, "0123"},
      {text, 0, ""},
      {WadLump{"TEXT", 12, 0}, 64, ""},
      {WadLump{"PAST", 18, 200}, 4, std::nullopt},
      {WadLump{"WRAP", 0xffffffff, 2}, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lump.name + " " + std::to_string(c.bound));
    EXPECT_EQ(ReadLump("A.WAD", c.lump, c.bound), c.bytes);
  }
  EXPECT_EQ(ReadLump("NONE.WAD", text, 64), std::nullopt);
}

}  // namespace
