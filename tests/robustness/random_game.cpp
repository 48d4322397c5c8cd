// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/robustness/random_game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "stub/stored_field.h"

namespace robustness {
namespace {

// Builds a random game directory from one seeded generator and later compares what is left on disk
// with what was put there. Make draws the row count, the stub, the configuration and the WAD files
// in that order, so one draw more or less changes what a seed gives from there on. The stub and
// config it writes also stay in the returned object, and the two Expect methods read the files
// back and compare them with these copies. A caller that runs the front-end again in the same
// directory must first store the new VANTOR.CFG in config.
std::string RandomBytes(std::mt19937& random, size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Name-like bytes most of the time, so that names match catalogue entries; any byte else.
std::string RandomCell(std::mt19937& random) {
  // The array ends in a NUL, which the "- 1" below keeps out of the draw. Three bytes in four come
  // from this list.
  constexpr char kNameBytes[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._ ~-";
  std::string cell(kSlotNameLength, ' ');
  for (char& byte : cell) {
    byte = Roll(random, 4) != 0 ? kNameBytes[Roll(random, sizeof kNameBytes - 1)]
                                : static_cast<char>(random());
  }
  return cell;
}

// Mostly the stub's shape (the length byte at its place); now and then anything at all, which
// the front-end must refuse without writing a byte.
std::string RandomStub(std::mt19937& random) {
  // One stub in eight has 0 to 399 bytes, the others 262 to 6261.
  const size_t size = Roll(random, 8) == 0 ? Roll(random, 400) : 262 + Roll(random, 6000);
  std::string stub = RandomBytes(random, size);
  // A stub too short for the field goes back as it is, since the writes below would reach past its
  // end. One in eight of the others stays random too, length byte included.
  if (size < static_cast<size_t>(kStoredFieldEnd) || Roll(random, 8) == 0) return stub;
  stub[kStoredFieldOffset] = static_cast<char>(kStoredFieldLength);
  // Each name is replaced by one of the same length, so the size and the later offsets hold, and
  // the bytes between the cells stay random.
  for (unsigned n = 0; n < kSlotCount; ++n)
    stub.replace(kFirstCellOffset + n * kSlotCellSize, kSlotNameLength, RandomCell(random));
  return stub;
}

std::string RandomConfig(std::mt19937& random) {
  // 139 stands here twice and so comes up in two draws of nine.
  constexpr size_t kSizes[] = {0, 1, 100, 138, 139, 139, 140, 200, 4096};
  static_assert(sizeof kSizes / sizeof kSizes[0] == 9);
  return RandomBytes(random, kSizes[Roll(random, 9)]);
}

// Upper and lower case, long host names, names that share a DOS alias, control bytes, and a
// directory with the WAD extension.
std::string RandomWadName(std::mt19937& random) {
  constexpr const char* kBases[] = {"doom2",        "MAP", "eviternity-demo", "eviternity", "x",
                                    "Ultimate Mix", "A.B", "\x1b[2Jtitle",    "tab\there",  "E1"};
  static_assert(sizeof kBases / sizeof kBases[0] == 10);
  return std::string(kBases[Roll(random, 10)]) + std::to_string(Roll(random, 30)) +
         (Roll(random, 2) != 0 ? ".wad" : ".WAD");
}

void WriteWads(const testing_support::TempDir& dir, std::mt19937& random) {
  const unsigned count = Roll(random, 6) == 0 ? 0 : Roll(random, 45);
  for (unsigned i = 0; i < count; ++i) {
    const std::string name = RandomWadName(random);
    // A name drawn a second time is skipped, so that a file is not written where a directory of
    // that name already stands.
    if (std::filesystem::exists(dir.path() / name)) continue;
    if (Roll(random, 15) == 0) {
      std::filesystem::create_directories(dir.path() / name);
      continue;
    }
    dir.Write(name, std::string(Roll(random, 5000), 'w'));
    // Only the last three characters go, the dot stays: "x7.wad" gets "x7.TXT" beside it.
    if (Roll(random, 3) == 0) dir.Write(name.substr(0, name.size() - 3) + "TXT", "about\r\n");
  }
  if (Roll(random, 4) == 0) dir.Write("DOOM.WAD", "IWAD");
}

bool InNameCell(size_t offset) {
  // The offsets are unsigned: without this test the subtraction would wrap round to a huge number.
  if (offset < static_cast<size_t>(kFirstCellOffset)) return false;
  const size_t inField = offset - static_cast<size_t>(kFirstCellOffset);
  // The remainder is the place within one cell. What follows the name there, up to kSlotCellSize,
  // counts as outside and must be kept.
  return inField < kSlotCount * kSlotCellSize && inField % kSlotCellSize < kSlotNameLength;
}

}  // namespace

RandomGame RandomGame::Make(const testing_support::TempDir& dir, std::mt19937& random) {
  constexpr uint8_t kRows[] = {25, 43, 50};
  RandomGame game;
  game.rows = kRows[Roll(random, 3)];
  game.stub = RandomStub(random);
  game.config = RandomConfig(random);
  dir.Write("DOOM.EXE", game.stub);
  dir.Write("VANTOR.CFG", game.config);
  WriteWads(dir, random);
  return game;
}

// The sizes are compared first, so that after[i] stays in range. A failed ASSERT leaves only this
// method, so the caller has to ask HasFailure before it goes on.
void RandomGame::ExpectStubKeptOutsideItsCells(const testing_support::TempDir& dir) const {
  const std::string after = dir.Read("DOOM.EXE");
  ASSERT_EQ(after.size(), stub.size());
  for (size_t i = 0; i < stub.size(); ++i) {
    if (InNameCell(i)) continue;
    ASSERT_EQ(after[i], stub[i]) << "stub byte " << i << " changed";
  }
}

void RandomGame::ExpectConfigurationWhole(const testing_support::TempDir& dir,
                                          const ConfigRecord& record) const {
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(record, bytes);
  std::string expected(reinterpret_cast<const char*>(bytes), kConfigRecordSize);
  // config is what the file held before the session. Only what lies behind the record's length is
  // carried over; an original of just that length or less adds nothing.
  if (config.size() > kConfigRecordSize) expected += config.substr(kConfigRecordSize);
  EXPECT_EQ(dir.Read("VANTOR.CFG"), expected);
}

}  // namespace robustness
