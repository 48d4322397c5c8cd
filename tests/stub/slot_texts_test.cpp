// SPDX-License-Identifier: GPL-2.0-or-later
// The front-end's reading and writing of the nine slot cells, over a copy of the built stub.
#include "stub/slot_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/text_string.h"
#include "state/front_end_state.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Checks that slot names travel between the stub's executable and SlotTexts without disturbing the
// rest of the file. Each test works on its own copy of the built stub, named DOOM.EXE: Read fills
// SlotTexts from it, Assign changes a text in memory, EditCell changes a cell in the file, and
// Write stores the texts. SlotTexts outlives a single test, so call Read before Write; otherwise
// names left by an earlier test would be stored.
const std::string kStub = VANTOR_BIN_DIR "/vantor2";

// The slot assignment's way: all cells spaces, then the name.
void Assign(unsigned slot, const std::string& name) {
  // Setting the length to 0 leaves the spaces in place, so the positions behind a short new name
  // do not show the old one.
  SlotTexts[slot] = Text::Repeat(' ', Text::kCapacity);
  SlotTexts[slot].SetLength(0);
  SlotTexts[slot] += ToText(name);
}

class SlotTextsTest : public testing::Test {
 protected:
  SlotTextsTest() { fs::copy_file(kStub, stub); }
  void Read() {
    dos::File file;
    // Record size 1 makes file positions and counts run in bytes.
    dos::Reset(file, ToText(stub.string()), 1);
    ASSERT_EQ(dos::IoResult(), 0);
    ReadSlots(file, SlotTexts);
    dos::Close(file);
    dos::IoResult();
  }
  bool Write() {
    dos::File file;
    dos::Reset(file, ToText(stub.string()), 1);
    // EXPECT instead of ASSERT, since a failing ASSERT returns without a value and this function
    // returns bool.
    EXPECT_EQ(dos::IoResult(), 0);
    bool written = WriteSlots(file, SlotTexts);
    dos::Close(file);
    // IoResult stands first so that it is called even when written is false; && would skip it
    // otherwise.
    return dos::IoResult() == 0 && written;
  }
  // Replaces the name positions of a cell in the file.
  void EditCell(unsigned slot, const std::string& twelve) {
    std::string bytes = dir.Read("DOOM.EXE");
    // Slot 3 starts 2 * 13 = 26 bytes behind the first cell. The name must have exactly 12
    // characters, or the replacement would shift the bytes that follow.
    bytes.replace(kFirstCellOffset + (slot - 1) * kSlotCellSize, kSlotNameLength, twelve);
    dir.Write("DOOM.EXE", bytes);
  }
  // Must stay declared before stub, whose initializer uses its path.
  TempDir dir;
  fs::path stub = dir.path() / "DOOM.EXE";
};

TEST_F(SlotTextsTest, ReadsTheDeliveredStub) {
  Read();
  EXPECT_EQ(ToString(SlotTexts[1]), "SAMPLE01.WAD");
  for (unsigned n = 2; n <= kSlotCount; ++n) EXPECT_EQ(SlotTexts[n].size(), 0u) << n;
}

struct CellCase {
  const char* cell;  // 12 bytes as stored
  const char* read;
};

TEST_F(SlotTextsTest, RemovesEverySpaceAndUpperCasesOnlyAtoZ) {
  // The last case has "{", which follows z in ASCII, and bytes outside the letters; they must come
  // through unchanged.
  const CellCase cases[] = {
      {"mywad.wad   ", "MYWAD.WAD"},
      {"  MY WAD.WAD", "MYWAD.WAD"},
      {"ABCDEFGH.WAD", "ABCDEFGH.WAD"},
      {"            ", ""},
      {"\x01z\xe4{.wad    ", "\x01Z\xe4{.WAD"},
  };
  for (const CellCase& c : cases) {
    EditCell(3, c.cell);
    Read();
    EXPECT_EQ(ToString(SlotTexts[3]), c.read) << c.cell;
  }
}

TEST_F(SlotTextsTest, WritesOnlyTheNamePositionsThatTheStubThenReads) {
  std::string before = dir.Read("DOOM.EXE");
  Read();
  Assign(1, "");
  Assign(2, "DOOM2X.WAD");
  Assign(9, "ABCDEFGH.WAD");
  ASSERT_TRUE(Write());
  std::string after = dir.Read("DOOM.EXE");
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    // Wraps to a huge number for bytes before the field, which the next condition excludes. Inside
    // it, offset 12 is slot 1's separator (12 % 13 = 12) and 13 is slot 2's first character.
    size_t inField = i - kFirstCellOffset;
    bool namePosition = i >= static_cast<size_t>(kFirstCellOffset) &&
                        inField < kStoredFieldLength && inField % kSlotCellSize < kSlotNameLength;
    if (!namePosition) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(after.substr(kFirstCellOffset, 2 * kSlotCellSize),
            std::string(13, ' ') + "DOOM2X.WAD   ");
}

TEST_F(SlotTextsTest, RoundTripsUnchangedSlotsInTheirCleanedForm) {
  // Writing an untouched slot can still change the file, because Read has already cleaned the
  // name: these 12 characters become 8 and padding.
  EditCell(4, " low name  x");
  Read();
  ASSERT_TRUE(Write());
  Read();
  EXPECT_EQ(ToString(SlotTexts[4]), "LOWNAMEX");
  EXPECT_EQ(dir.Read("DOOM.EXE").substr(kFirstCellOffset + 3 * kSlotCellSize, kSlotCellSize),
            "LOWNAMEX     ");
}

TEST_F(SlotTextsTest, ReadsAShortFileAsShorterNamesWithSpacesBehind) {
  // The file now ends five bytes into the first cell, so slot 1 keeps SAMPL and slot 2 has no
  // bytes at all.
  dir.Write("DOOM.EXE", dir.Read("DOOM.EXE").substr(0, kFirstCellOffset + 5));
  Read();
  EXPECT_EQ(ToString(SlotTexts[1]), "SAMPL");
  EXPECT_EQ(SlotTexts[1][5], ' ');
  EXPECT_EQ(SlotTexts[2].size(), 0u);
  EXPECT_EQ(SlotTexts[2][0], ' ');
}

TEST_F(SlotTextsTest, WrittenNamesReachTheStubsCommand) {
  Read();
  Assign(1, "NEWWAD.WAD");
  ASSERT_TRUE(Write());
  testing_support::Environment env;
  env.Set("COMSPEC", testing_support::Recorder()).Set("TMPDIR", dir.path().string());
  env.Set("RECORD_FILE", (dir.path() / "record").string());
  testing_support::RunChild(stub.string(), "", env);
  auto records = testing_support::ReadRecords(dir.path() / "record");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(testing_support::Value(records[0], "tail"), "/C Doom_O -file NEWWAD.WAD ");
}

}  // namespace
