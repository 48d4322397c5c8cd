// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/main_loop.h"
#include "frontend/slots.h"
#include "platform/base/text_string.h"
#include "platform/console.h"
#include "state/front_end_state.h"
#include "tests/frontend/game_directory.h"
#include "tests/support/screen_rows.h"

namespace {

namespace fs = std::filesystem;
using frontend_testing::GameDirectoryTest;
using testing_support::AttrAt;
using testing_support::TextRows;

// Text-mode attributes keep the foreground colour in the low four bits and the background above
// them: 0x1F is bright white on blue. A line shows one of these three at a time, and the highlight
// wins over the match colour.
constexpr uint8_t kOrdinary = 0x1F;
constexpr uint8_t kMatch = 0x8E;
constexpr uint8_t kHighlight = 0xC0;

// The catalogue window's line (1-based), as text without the trailing blanks.
std::string Line(unsigned row) {
  // Window row 1 is screen row 4 and, on a 25-row screen, window row 19 is screen row 22; the
  // columns run from 29 to 51, so a line holds 23 characters. The attribute checks below use
  // screen coordinates, which is why entry 1 is looked up at (30, 4).
  return frontend_testing::ShownRows({29, 3 + row, 51, 3 + row})[0];
}

std::string WadName(unsigned n) {
  char name[16];
  std::snprintf(name, sizeof name, "W%03u.WAD", n);
  return name;
}

// Characters and attributes of the catalogue box, row by row.
std::vector<uint8_t> CatalogueBoxCells() {
  // A row of the page is 80 cells of two bytes, hence 160. The slice takes columns 27 to 53 of
  // rows 3 to 23, so a change to the slot list elsewhere on the screen does not count as a change
  // to the catalogue.
  const std::vector<uint8_t> page = testing_support::VisiblePage();
  std::vector<uint8_t> box;
  for (unsigned row = 3; row <= 23; ++row)
    box.insert(box.end(), page.begin() + (row - 1) * 160 + 26 * 2,
               page.begin() + (row - 1) * 160 + 53 * 2);
  return box;
}

class CatalogueTest : public GameDirectoryTest {
 protected:
  // Takes up whatever files the test has written so far, so the directory must be complete before
  // the call. A second call starts afresh on a new machine with the state reset.
  void StartLoop() {
    ASSERT_TRUE(Start());
    StartMainLoop();
  }
  void Press(uint8_t code, unsigned times = 1) {
    for (unsigned i = 0; i < times; ++i) HandleKey(code);
  }
  // COUNT empty PWADs, 00000.WAD on, in the order of their names.
  void WriteNumberedWads(unsigned count) {
    // Numbering starts at 0 while catalogue entries start at 1, so entry N is the file numbered N
    // - 1. Five digits with leading zeros make name order and number order agree up to 99999.
    for (unsigned n = 0; n < count; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "%05u.WAD", n);
      WriteWad(name, 0);
    }
  }
};

// Sizes are shown in whole kilobytes, rounded down: 1023 bytes give 0K and 2047 give 1K. A
// directory whose name ends in .WAD is listed too, while NOTES.TXT is not. The empty fifth line
// checks that the list ends after its four entries.
TEST_F(CatalogueTest, ListsEveryWadButDoomWadInDirectoryOrder) {
  WriteWad("DOOM.WAD", 10);
  WriteWad("ZED.WAD", 1024);
  WriteWad("doom.wad", 1023);  // the second claim to DOOM.WAD takes an alias
  WriteWad("eviternity.wad", 2047);
  WriteWad("NOTES.TXT", 5);
  fs::create_directory(dir.path() / "MAPS.WAD");
  StartLoop();
  EXPECT_EQ(CatalogueCount, 4);
  const std::vector<std::string> lines = {" DOOM~D1G.WAD   0K", " EVIT~ELQ.WAD   1K",
                                          " MAPS    .WAD   0K", " ZED     .WAD   1K", ""};
  for (unsigned row = 1; row <= lines.size(); ++row) EXPECT_EQ(Line(row), lines[row - 1]);
}

TEST_F(CatalogueTest, NoWadSaysFileNotFound) {
  StartLoop();
  EXPECT_EQ(Line(1), "File not found");
  EXPECT_EQ(AttrAt(29, 4), 0x10) << "black on the catalogue's background";
  EXPECT_EQ(Line(2), "");
  // With no entries, moving down and assigning must both leave the slot empty.
  Press(208);
  Press(' ');
  EXPECT_EQ(ToString(SlotTexts[1]), "");
}

// DOOM.WAD is left out of the list but still counts as a file found, so the window stays blank
// instead of showing the message of the test above.
TEST_F(CatalogueTest, OnlyDoomWadGivesAnEmptyListWithoutAMessage) {
  WriteWad("DOOM.WAD", 10);
  StartLoop();
  EXPECT_EQ(CatalogueCount, 0);
  EXPECT_EQ(Line(1), "");
}

TEST_F(CatalogueTest, DownPastTheLastRowScrollsAndUpBringsEntriesBack) {
  for (unsigned n = 1; n <= 30; ++n) WriteWad(WadName(n), 0);
  StartLoop();
  EXPECT_EQ(Line(19), " W019    .WAD   0K");
  // Eighteen moves from entry 1 reach entry 19 on the window's last row without scrolling. The
  // next one scrolls by a line: entry 20 takes over the highlight on screen row 22, and entry 19,
  // now on row 21, must be painted back in the ordinary colour.
  Press(208, 18);
  EXPECT_EQ(SelectedEntry, 19);
  EXPECT_EQ(AttrAt(30, 22), kHighlight);
  Press(208);
  EXPECT_EQ(Line(1), " W002    .WAD   0K");
  EXPECT_EQ(Line(19), " W020    .WAD   0K");
  EXPECT_EQ(AttrAt(30, 22), kHighlight);
  EXPECT_EQ(AttrAt(30, 21), kOrdinary);
  // From entry 20 on the last row, 18 moves climb to the window's first row, which then holds
  // entry 2; the 19th scrolls entry 1 back in. One more at entry 1 does nothing.
  Press(200, 19);
  EXPECT_EQ(SelectedEntry, 1);
  EXPECT_EQ(Line(1), " W001    .WAD   0K");
  EXPECT_EQ(Line(19), " W019    .WAD   0K");
  EXPECT_EQ(AttrAt(30, 4), kHighlight);
  Press(200);
  EXPECT_EQ(SelectedEntry, 1);
}

// The slot's name is looked for anywhere in an entry's name, so E1.WAD also marks XE1.WAD. The
// record keeps the first of the two, entry 2 on window row 2.
TEST_F(CatalogueTest, EveryLineHoldingTheSlotsNameShowsTheMatchColour) {
  WriteStub({"E1.WAD", "", "", "", "", "", "", "", ""});
  WriteWad("A.WAD", 0);
  WriteWad("E1.WAD", 0);
  WriteWad("XE1.WAD", 0);
  StartLoop();
  EXPECT_EQ(AttrAt(30, 4), kHighlight);
  EXPECT_EQ(AttrAt(30, 5), kMatch);
  EXPECT_EQ(AttrAt(30, 6), kMatch);
  EXPECT_EQ(MatchRecord.entry, 2);
  EXPECT_EQ(MatchRecord.row, 2);
}

TEST_F(CatalogueTest, AssigningRepaintsTheOldMatchAndTheNewOneShowsOnceLeft) {
  WriteStub({"B.WAD", "", "", "", "", "", "", "", ""});
  WriteWad("A.WAD", 0);
  WriteWad("B.WAD", 0);
  StartLoop();
  ASSERT_EQ(AttrAt(30, 5), kMatch);
  // Space puts the highlighted entry into the current slot, replacing B.WAD. B.WAD's line must
  // lose the match colour at once, while A.WAD's stays under the highlight and shows its match
  // colour only after the highlight moves on.
  Press(' ');
  EXPECT_EQ(ToString(SlotTexts[1]), "A.WAD");
  EXPECT_EQ(TextRows({8, 5, 25, 5})[0], "A.WAD             ");
  EXPECT_EQ(AttrAt(30, 5), kOrdinary);
  EXPECT_EQ(AttrAt(30, 4), kHighlight);
  EXPECT_EQ(MatchRecord.entry, 1);
  Press(208);
  EXPECT_EQ(AttrAt(30, 4), kMatch);
  Press('C');
  EXPECT_EQ(ToString(SlotTexts[1]), "");
  EXPECT_EQ(AttrAt(30, 4), kMatch) << "clearing leaves the catalogue alone";
}

// The 12-character name goes in first and the 5-character one over it. If only the new characters
// were written, AME.WAD would remain behind B.WAD; the loop therefore reads past the string's
// length, up to its capacity.
TEST_F(CatalogueTest, SlotNamesKeepSpacesBehindThemInAllCells) {
  WriteWad("LONGNAME.WAD", 0);
  WriteWad("B.WAD", 0);
  StartLoop();
  Press(208);
  Press(' ');
  Press(200);
  Press(' ');
  EXPECT_EQ(ToString(SlotTexts[1]), "B.WAD");
  for (unsigned i = 5; i < Text::kCapacity; ++i) ASSERT_EQ(SlotTexts[1].data()[i], ' ') << i;
}

// Slot N has its marker on screen row 4 + N, so row 5 is slot 1 and row 13 slot 9. Moving must
// blank the old marker as well as draw the new one.
TEST_F(CatalogueTest, SlotMarkerWrapsRoundBothWays) {
  StartLoop();
  Press(203);
  EXPECT_EQ(CurrentSlot, 9);
  EXPECT_EQ(TextRows({2, 13, 3, 13})[0], "─>");
  EXPECT_EQ(TextRows({2, 5, 3, 5})[0], "  ");
  Press(205);
  EXPECT_EQ(CurrentSlot, 1);
  EXPECT_EQ(TextRows({2, 5, 3, 5})[0], "─>");
  EXPECT_EQ(AttrAt(2, 5), 0x8C);
}

// A size of a gigabyte or more would make the line wider than the window.
TEST_F(CatalogueTest, AHugeSizeStaysOnItsLine) {
  WriteWad("A.WAD", 0);
  WriteWad("B.WAD", 0);
  fs::resize_file(dir.path() / "A.WAD", 1'500'000'000);
  StartLoop();
  EXPECT_EQ(Line(1), " A       .WAD   1464843");
  EXPECT_EQ(Line(2), " B       .WAD   0K");
}

// The list is not cut short at the 3620 entries of the old fixed table.
TEST_F(CatalogueTest, GrowsWithTheDirectoryAndScrollsToItsLastEntry) {
  constexpr unsigned kWads = 3700;
  WriteNumberedWads(kWads);
  StartLoop();
  ASSERT_EQ(CatalogueCount, kWads);
  EXPECT_EQ(ToString(CatalogueAt(kWads).name), "03699.WAD");
  // Asking for the entry just past the end gives one with an empty name.
  EXPECT_EQ(ToString(CatalogueAt(kWads + 1).name), "");
  // Entry 3700 is 3699 moves away; the extra press checks that the highlight stops there.
  Press(208, kWads);
  EXPECT_EQ(SelectedEntry, kWads);
  EXPECT_EQ(Line(19), " 03699   .WAD   0K");
  EXPECT_EQ(AttrAt(30, 22), kHighlight);
}

TEST_F(CatalogueTest, AMatchOutOfViewIsLeftAloneAndDrawnAfreshWhenItComesBack) {
  for (unsigned n = 1; n <= 30; ++n) WriteWad(WadName(n), 0);
  StartLoop();
  Press(' ');
  Press(' ');
  EXPECT_EQ(MatchRecord.entry, 1);
  EXPECT_EQ(MatchRecord.row, 1) << "the same entry again is remembered at its row";
  // Reaching entry 26 scrolls the 19-row window by 7 lines, and the remembered row moves along
  // with it: 1 - 7 = -6. A row below 1 therefore means that the match lies above the window, where
  // nothing may be painted.
  Press(208, 25);
  EXPECT_EQ(MatchRecord.row, -6);
  const std::vector<uint8_t> before = CatalogueBoxCells();
  Press(' ');
  EXPECT_EQ(MatchRecord.entry, 26);
  EXPECT_EQ(CatalogueBoxCells(), before) << "nothing is drawn for the line out of view";
  // Coming back up redraws the lines against the slot's new name, W026.WAD. Entry 1 arrives under
  // the highlight, so its own colour can be seen only after one more move down.
  Press(200, 25);
  EXPECT_EQ(AttrAt(30, 5), kOrdinary) << "W002";
  Press(208);
  EXPECT_EQ(AttrAt(30, 4), kOrdinary) << "W001 no longer matches the slot";
}

// What a run of keys leaves: the screen, the highlight, the remembered match and the cursor. The
// row of an empty match record means nothing, and start-up leaves it as it was.
struct Outcome {
  std::vector<uint8_t> page;
  uint16_t selected;
  MatchLine match;
  uint8_t x, y;
  bool operator==(const Outcome& o) const {
    // A remembered entry of 0 means no match, and only then is the row left out of the comparison.
    return page == o.page && selected == o.selected && match.entry == o.match.entry &&
           (match.entry == 0 || match.row == o.match.row) && x == o.x && y == o.y;
  }
};

class JumpKeysTest : public CatalogueTest {
 protected:
  // Each run starts again from the same directory, so a jump and its single moves can be compared
  // from equal beginnings. The outcome is copied out before the next run replaces the machine.
  Outcome RunFromStart(const std::vector<uint8_t>& before, uint8_t key, unsigned times) {
    StartLoop();
    for (uint8_t code : before) Press(code);
    Press(key, times);
    return {testing_support::VisiblePage(), SelectedEntry, MatchRecord, crt::WhereX(),
            crt::WhereY()};
  }
};

// Each jump is that many single moves, drawn once: the scrolled window, the match colour of the
// lines that came into view and the match's remembered row all come out the same.
TEST_F(JumpKeysTest, PageAndEndKeysLeaveWhatTheirSingleMovesLeave) {
  constexpr uint8_t kPgUp = 201, kPgDn = 209, kHome = 199, kEnd = 207, kUp = 200, kDown = 208;
  WriteStub({"W05", "", "", "", "", "", "", "", ""});  // W050 .. W059 match
  for (unsigned n = 1; n <= 60; ++n) WriteWad(WadName(n), 0);
  // One press of key must equal that many presses of single. The count may exceed the distance
  // left: from entry 51, nine of the 19 downs reach entry 60 and the others do nothing, just as
  // PgDn stops there.
  struct Case {
    const char* name;
    std::vector<uint8_t> before;
    uint8_t key, single;
    unsigned moves;
    uint16_t selected;
  };
  const std::vector<uint8_t> down50(50, kDown), down59(59, kDown), down5(5, kDown);
  const Case cases[] = {
      {"PgDn from the top", {}, kPgDn, kDown, 19, 20},
      {"PgUp after two PgDn", {kPgDn, kPgDn}, kPgUp, kUp, 19, 20},
      {"PgDn stops at the last entry", down50, kPgDn, kDown, 19, 60},
      {"PgUp stops at the first entry", down5, kPgUp, kUp, 19, 1},
      {"End from the top, through the matches", {}, kEnd, kDown, 59, 60},
      {"Home from the end", down59, kHome, kUp, 59, 1},
      {"End after a Space moved the match", {kPgDn, kPgDn, ' ', kUp}, kEnd, kDown, 22, 60},
      {"Home after End", {kEnd}, kHome, kUp, 59, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome jumped = RunFromStart(c.before, c.key, 1);
    EXPECT_EQ(jumped.selected, c.selected);
    const Outcome stepped = RunFromStart(c.before, c.single, c.moves);
    EXPECT_TRUE(jumped == stepped);
  }
}

// Over catalogues shorter than, as long as and longer than the window, at 25 and 50 rows, from
// starts that leave the highlight on different rows of a scrolled window, with the remembered
// match set before, found during the jump, or found nowhere: the jump and its single moves leave
// the same screen cell by cell and the same state.
TEST_F(JumpKeysTest, AJumpMatchesItsSingleMovesOverSizesAndStarts) {
  constexpr uint8_t kPgUp = 201, kPgDn = 209, kHome = 199, kEnd = 207, kUp = 200, kDown = 208;
  constexpr uint8_t kRight = 205;
  // W09 is found only in W090 to W099, so among these sizes slot 1 has a match in the catalogue of
  // 100 alone, unless a Space gives it another name. Slot 2 matches nothing at any size.
  WriteStub({"W09", "NONE", "", "", "", "", "", "", ""});
  struct Opening {
    const char* name;
    std::vector<std::pair<uint8_t, unsigned>> keys;
  };
  const Opening openings[] = {
      {"at the top", {}},
      {"on row 7", {{kDown, 6}}},
      {"scrolled to the end, then up 5", {{kDown, 100}, {kUp, 5}}},
      {"a Space moved the match, then up 4", {{kDown, 30}, {' ', 1}, {kUp, 4}}},
      {"a slot that nothing matches", {{kRight, 1}, {kDown, 25}}},
  };
  const std::pair<uint8_t, uint8_t> jumps[] = {
      {kPgUp, kUp}, {kPgDn, kDown}, {kHome, kUp}, {kEnd, kDown}};
  // Files are only added from one size to the next, so the sizes must be listed in ascending
  // order.
  unsigned written = 0;
  for (unsigned size : {1u, 3u, 19u, 20u, 21u, 45u, 100u}) {
    for (; written < size; ++written) WriteWad(WadName(written + 1), 0);
    for (uint8_t rows : {uint8_t{25}, uint8_t{50}}) {
      for (const Opening& opening : openings) {
        for (auto [jump, single] : jumps) {
          SCOPED_TRACE(std::to_string(size) + " entries, " + std::to_string(rows) + " rows, " +
                       opening.name + ", key " + std::to_string(jump));
          auto run = [&](uint8_t key, unsigned times) {
            // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used
            // in a function that returns one.
            EXPECT_TRUE(Start(rows));
            StartMainLoop();
            for (auto [code, count] : opening.keys) Press(code, count);
            Press(key, times);
            return Outcome{testing_support::VisiblePage(), SelectedEntry, MatchRecord,
                           crt::WhereX(), crt::WhereY()};
          };
          const Outcome jumped = run(jump, 1);
          const bool page = jump == kPgUp || jump == kPgDn;
          // A page jump is worth as many moves as the window has rows, read after the first run
          // has started at this screen height. Home and End need at most size - 1 moves, and the
          // surplus one does nothing. ASSERT stops at the first mismatch among the 280
          // combinations.
          ASSERT_TRUE(jumped == run(single, page ? LastRow : size));
        }
      }
    }
  }
}

// A full catalogue numbers its last entry with the largest count there is, and a slot that names
// none of them makes End look through every entry once.
TEST_F(JumpKeysTest, EndAndHomeReachBothEndsOfAFullCatalogue) {
  WriteStub({"NONE", "", "", "", "", "", "", "", ""});
  // The files run from 00000 to 65534, so the last entry is number 65535, the highest a 16-bit
  // number can hold. Counting one further would wrap to 0, so a loop over the entries cannot rely
  // on passing the last one.
  WriteNumberedWads(kCatalogueLimit);
  StartLoop();
  ASSERT_EQ(CatalogueCount, kCatalogueLimit);
  Press(207);
  EXPECT_EQ(SelectedEntry, kCatalogueLimit);
  EXPECT_EQ(Line(19), " 65534   .WAD   0K");
  EXPECT_EQ(MatchRecord.entry, 0);
  Press(199);
  EXPECT_EQ(SelectedEntry, 1);
  EXPECT_EQ(Line(1), " 00000   .WAD   0K");
}

TEST_F(JumpKeysTest, OnAShortListTheyStopAtItsEndsAndOnAnEmptyOneDoNothing) {
  WriteWad("A.WAD", 0);
  WriteWad("B.WAD", 0);
  WriteWad("C.WAD", 0);
  StartLoop();
  const std::pair<uint8_t, uint16_t> steps[] = {{207, 3}, {199, 1}, {209, 3}, {201, 1}};
  for (auto [key, selected] : steps) {
    Press(key);
    EXPECT_EQ(SelectedEntry, selected) << int{key};
    // The cursor row is relative to the window, so in a list that does not scroll it equals the
    // entry number, and the screen row is 3 more.
    EXPECT_EQ(crt::WhereY(), selected) << int{key};
    EXPECT_EQ(AttrAt(30, 3 + selected), kHighlight) << int{key};
  }
  for (const char* name : {"A.WAD", "B.WAD", "C.WAD"}) fs::remove(dir.path() / name);
  StartLoop();
  for (uint8_t key : std::vector<uint8_t>{207, 209, 199, 201}) {
    Press(key);
    // The selection stays at 1 even with no entries, so a selection of 1 does not prove that there
    // is an entry to read.
    EXPECT_EQ(SelectedEntry, 1) << int{key};
  }
  EXPECT_EQ(Line(1), "File not found");
}

}  // namespace
